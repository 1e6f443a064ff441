#pragma once

#include <stdexcept>
#include <string>

namespace Services::Store {

/// A store request that did not succeed: a cancelled login, a failed query, a service not started,
/// a login asked while the store's login dialog is showing.
class StoreError : public std::runtime_error {
public:
    /// The store's code for a login asked while its login dialog is already showing.
    static constexpr int kLoginInProgress = 409;

    using std::runtime_error::runtime_error;
    /// A failure the store names with a code; the message ends with the code, so a log shows it.
    StoreError(int code, const std::string& message)
        : std::runtime_error(message + " (code " + std::to_string(code) + ")"), code(code) {}

    /// The store's code of the failure, 0 for one it names only in words.
    [[nodiscard]] int Code() const { return code; }

private:
    int code = 0;
};

}  // namespace Services::Store
