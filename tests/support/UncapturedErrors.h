#pragma once

#include <string>
#include <vector>

#include "engine/core/Debug.h"

namespace Engine {

/// While alive, watches for error lines written while no LogCapture is alive, and fails the running
/// test with them when it ends: an error line a test does not expect is a fault. Lines still reach
/// the sink that was in place.
class UncapturedErrors {
public:
    UncapturedErrors();
    ~UncapturedErrors();
    UncapturedErrors(const UncapturedErrors&) = delete;
    UncapturedErrors& operator=(const UncapturedErrors&) = delete;

private:
    std::vector<std::string> errors;
    Debug::Sink previous;
};

}  // namespace Engine
