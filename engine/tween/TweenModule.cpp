#include "engine/tween/TweenModule.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Guard.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenState.h"

namespace Engine {

TweenModule::TweenModule() = default;

TweenModule::~TweenModule() = default;

TweenModule* TweenModule::Find(const char* caller) {
    TweenModule* module = Runtime::Exists() ? Runtime::Current().GetModule<TweenModule>() : nullptr;
    if (!module) Debug::LogError(std::string(caller) + ": no TweenModule runs, so nothing is tweened");
    return module;
}

void TweenModule::Add(std::shared_ptr<TweenState> tween) { tweens.push_back(std::move(tween)); }

void TweenModule::Animate() {
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    // By index: completion callbacks may add tweens, which then start in this same step.
    for (std::size_t i = 0; i < tweens.size(); ++i) {
        const std::shared_ptr<TweenState> tween = tweens[i];
        // A getter or setter that fails is logged and ends its tween; the other tweens go on.
        if (!Guard("Tween step", "", [&] { tween->Advance(tween->unscaled ? unscaled : scaled); }))
            tween->Kill(false);
    }
    std::erase_if(tweens, [](const auto& tween) { return tween->isFinished(); });
}

std::size_t TweenModule::activeCount() const noexcept {
    return static_cast<std::size_t>(
        std::count_if(tweens.begin(), tweens.end(), [](const auto& tween) { return tween->IsActive(); }));
}

int TweenModule::KillTweensOf(const Object* target, bool complete) {
    int killed = 0;
    // Only the tweens that exist now: ones that completion callbacks start are left running.
    const std::size_t count = tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<TweenState> tween = tweens[i];
        if (tween->isFinished() || !tween->Targets(target)) continue;
        tween->Kill(complete);
        ++killed;
    }
    return killed;
}

}  // namespace Engine
