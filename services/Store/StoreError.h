#pragma once

#include <stdexcept>

namespace Services::Store {

/// A store request that did not succeed: a cancelled login, a failed query, a service not started.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Services::Store
