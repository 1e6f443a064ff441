/*
 * Keeps the latest pointer state and a bounded queue of reports, which TakeEvents empties in the
 * order they came.
 */
#include "engine/ui/Input.h"

#include "engine/core/Screen.h"

namespace Engine {
namespace {
// Without an event system nothing drains the queue; older reports beyond this are dropped.
constexpr std::size_t kMaxQueued = 256;
Input::PointerEvent last;
std::vector<Input::PointerEvent> queued;

void Queue(const Input::PointerEvent& event) {
    last = event;
    if (queued.size() >= kMaxQueued) queued.erase(queued.begin());
    queued.push_back(event);
}
}  // namespace

glm::vec2 Input::pointerPosition() noexcept { return last.position; }

bool Input::pointerDown() noexcept { return last.down; }

void Input::SetPointer(float x, float y, bool down) {
    const bool onScreen = x >= 0.0f && y >= 0.0f && x <= static_cast<float>(Screen::width()) &&
                          y <= static_cast<float>(Screen::height());
    // An off-screen lift is queued only while the last report was down; queuing it sets last.down
    // to false, so further lifts out there add nothing.
    if (onScreen)
        Queue({{x, y}, down});
    else if (!down && last.down)
        Queue({last.position, false, true});
}

std::vector<Input::PointerEvent> Input::TakeEvents() {
    std::vector<PointerEvent> out;
    // The swap leaves the queue empty, so reports made while these are handled wait for the next
    // call.
    out.swap(queued);
    return out;
}

void Input::Reset() {
    last = PointerEvent{};
    queued.clear();
}

}  // namespace Engine
