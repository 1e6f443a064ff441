#pragma once

#include <functional>
#include <string>

namespace Services::Store {

/// Stand-in for the store's minor-age compliance service. Started with the store service (its
/// option rides along in StoreAccountService::Init); each check answers later, on the main thread,
/// through the one registered callback, with a ComplianceCode and a message.
class ComplianceService {
public:
    using Callback = std::function<void(int code, const std::string& message)>;

    /// Keeps `callback` for the process; it receives every result.
    static void RegisterCallback(Callback callback);
    /// Checks the account with the service's own dialogs: an age-range choice and, for a minor, a
    /// play-time check. Throws StoreError when the store service has not been started.
    static void Startup(const std::string& unionId);

    /// Test script: the next check answers with this code, without its dialogs.
    static void ScriptNextResult(int code);

private:
    static void Report(int code, const std::string& message);
};

}  // namespace Services::Store
