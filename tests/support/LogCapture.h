#pragma once

#include <string>
#include <vector>

#include "engine/core/Debug.h"

namespace Engine {

/// While alive, collects every log line instead of printing it (for tests).
class LogCapture {
public:
    struct Line {
        LogType type;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] const std::vector<Line>& Lines() const noexcept { return lines; }
    /// The error lines only, in order.
    [[nodiscard]] std::vector<std::string> Errors() const;
    /// The info lines only, in order.
    [[nodiscard]] std::vector<std::string> Infos() const;
    /// True when some line contains the given text.
    [[nodiscard]] bool Contains(std::string_view text) const;
    void Clear() { lines.clear(); }
    /// True while some LogCapture is alive: the test is watching the log itself.
    [[nodiscard]] static bool AnyAlive() noexcept { return alive > 0; }

private:
    std::vector<Line> lines;
    Debug::Sink previous;
    static inline int alive = 0;
};

}  // namespace Engine
