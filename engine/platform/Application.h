#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

/// Process-wide settings of the running game.
class Application {
public:
    /// Frames per second the run loop caps a windowed game at; 0 or less: no cap.
    static int targetFrameRate() noexcept { return frameRate; }
    static void SetTargetFrameRate(int value) noexcept { frameRate = value; }
    /// Asks the run loop to stop after the current frame.
    static void Quit() noexcept { quitRequested = true; }
    [[nodiscard]] static bool IsQuitRequested() noexcept { return quitRequested; }
    /// True when running without window and audio device.
    [[nodiscard]] static bool isHeadless() noexcept { return headless; }

    /// Starts the browser for one address: true when it was handed on.
    using UrlLauncher = std::function<bool(const std::string& url)>;
    /// Opens an http or https address in the system browser, started directly (no shell); headless
    /// runs log the address instead. Any other scheme, no host, or a space or control character in the
    /// address is refused with an error line. Returns true when the address was opened (or logged).
    static bool OpenURL(std::string_view url);
    /// Replaces what starts the browser (tests); an empty launcher restores the system browser.
    /// Returns the launcher that was in place.
    static UrlLauncher SetUrlLauncher(UrlLauncher launcher);

private:
    friend class RunLoop;
    static inline int frameRate = 0;
    static inline bool quitRequested = false;
    static inline bool headless = false;
};

}  // namespace Engine
