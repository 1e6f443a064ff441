#pragma once

namespace Engine {

/// Whether the game may run its frames: not while its window is hidden or minimised, nor while a
/// phone has the app in the background (where drawing is not allowed and time should not pass).
class AppLifecycle {
public:
    enum class Change { Hidden, Shown, Background, Foreground };

    void Apply(Change change);
    [[nodiscard]] bool paused() const noexcept { return hidden || background; }

private:
    bool hidden = false;
    bool background = false;
};

}  // namespace Engine
