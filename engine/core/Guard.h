#pragma once

#include <exception>
#include <string_view>

namespace Engine {

/// Writes the error line of a failed engine call into game code: "<step> of <subject> failed:
/// <reason>" (without " of <subject>" when the subject is empty).
void LogFailure(std::string_view step, std::string_view subject, const std::exception_ptr& error) noexcept;

/// Runs one engine call into game code (a lifecycle step, a handler, a callback). What it throws is
/// logged with the step and the subject's name, and the caller goes on with the other calls of the
/// frame. Returns whether the call finished.
template <class F>
bool Guard(std::string_view step, std::string_view subject, F&& call) noexcept {
    try {
        call();
        return true;
    } catch (...) {
        LogFailure(step, subject, std::current_exception());
        return false;
    }
}

}  // namespace Engine
