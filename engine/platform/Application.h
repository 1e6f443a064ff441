#pragma once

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

private:
    friend class RunLoop;
    static inline int frameRate = 0;
    static inline bool quitRequested = false;
    static inline bool headless = false;
};

}  // namespace Engine
