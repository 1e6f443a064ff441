#include "engine/core/Guard.h"

#include <string>

#include "engine/core/Debug.h"

namespace Engine {

void LogFailure(std::string_view step, std::string_view subject, const std::exception_ptr& error) noexcept {
    std::string reason;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        reason = e.what();
    } catch (...) {
    }
    std::string line(step);
    if (!subject.empty()) line.append(" of ").append(subject);
    line.append(" failed");
    if (!reason.empty()) line.append(": ").append(reason);
    try {
        Debug::LogError(line);
    } catch (...) {
        // A log sink that throws must not turn a logged failure into a crash.
    }
}

}  // namespace Engine
