#pragma once

#include <memory>

#include "engine/core/YieldInstruction.h"

namespace Engine {

class TweenState;

/// Keeps a routine waiting while its tween runs: `co_yield tween.WaitForCompletion();`. It ends when
/// the tween completes, is killed, or loses its target.
class WaitForTween final : public YieldInstruction {
public:
    explicit WaitForTween(std::weak_ptr<TweenState> tween) : state(std::move(tween)) {}
    [[nodiscard]] bool KeepWaiting() override;

private:
    std::weak_ptr<TweenState> state;
};

}  // namespace Engine
