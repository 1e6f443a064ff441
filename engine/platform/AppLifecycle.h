#pragma once

namespace Engine {

/// Whether the game may run its frames: not while its window is hidden or minimised, nor while a
/// phone has the app in the background (where drawing is not allowed and time should not pass).
class AppLifecycle {
public:
    /// What the system reports: the window hidden or minimised and shown again, the app sent to
    /// the background and brought back.
    enum class Change { Hidden, Shown, Background, Foreground };

    /// Takes one report into account; the two causes pause independently.
    void Apply(Change change);
    /// True while either cause holds.
    [[nodiscard]] bool paused() const noexcept { return hidden || background; }

private:
    bool hidden = false;
    bool background = false;
};

}  // namespace Engine
