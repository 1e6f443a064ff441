/*
 * Ends the wait once the tween is inactive or its state freed.
 */
#include "engine/tween/WaitForTween.h"

#include "engine/tween/TweenState.h"

namespace Engine {

bool WaitForTween::KeepWaiting() {
    const auto tween = state.lock();
    return tween && tween->IsActive();
}

}  // namespace Engine
