#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogType { Info, Error };

/// The debug log: info and error lines, written to a sink that tests can replace.
class Debug {
public:
    using Sink = std::function<void(LogType, std::string_view)>;

    /// Writes an info line.
    static void Log(std::string_view message);
    /// Writes an error line.
    static void LogError(std::string_view message);
    /// Replaces the sink; an empty sink restores the default (info to stdout, errors to stderr).
    /// Returns the sink that was in place.
    static Sink SetSink(Sink sink);
};

}  // namespace Engine
