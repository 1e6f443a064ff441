#pragma once

#include <glm/vec2.hpp>
#include <vector>

namespace Engine {

/// The pointer (mouse or first finger) as the platform or a test reports it. Positions are
/// logical screen pixels, origin bottom-left, y up (the same as Camera::WorldToScreenPoint).
class Input {
public:
    /// One reported pointer state.
    struct PointerEvent {
        glm::vec2 position{0.0f};
        bool down = false;
        /// A lift reported off the screen: the press ends without a click.
        bool cancelled = false;
    };

    /// Reports the pointer; the event system takes reports in order in the next input step, so a
    /// press and a release reported within one frame still make a click. A point outside the
    /// logical screen (0..width, 0..height) is dropped, as no finger on a touch screen can make it;
    /// only a release there (a mouse let go past the screen's edge) still lifts a pointer that is
    /// down, as a cancel at its last point on the screen.
    static void SetPointer(float x, float y, bool down);
    /// The last reported position.
    [[nodiscard]] static glm::vec2 pointerPosition() noexcept;
    /// True while the last report had the pointer down.
    [[nodiscard]] static bool pointerDown() noexcept;
    /// Hands over the reports since the last call (used by the event system).
    [[nodiscard]] static std::vector<PointerEvent> TakeEvents();
    /// Forgets every report and lifts the pointer.
    static void Reset();
};

}  // namespace Engine
