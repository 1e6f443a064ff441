#include "engine/ui/Input.h"

namespace Engine {
namespace {
// Without an event system nothing drains the queue; older reports beyond this are dropped.
constexpr std::size_t kMaxQueued = 256;
Input::PointerEvent last;
std::vector<Input::PointerEvent> queued;
}  // namespace

glm::vec2 Input::pointerPosition() noexcept { return last.position; }

bool Input::pointerDown() noexcept { return last.down; }

void Input::SetPointer(float x, float y, bool down) {
    last = {{x, y}, down};
    if (queued.size() >= kMaxQueued) queued.erase(queued.begin());
    queued.push_back(last);
}

std::vector<Input::PointerEvent> Input::TakeEvents() {
    std::vector<PointerEvent> out;
    out.swap(queued);
    return out;
}

void Input::Reset() {
    last = PointerEvent{};
    queued.clear();
}

}  // namespace Engine
