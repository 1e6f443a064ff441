#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Module.h"

namespace Engine {

class Object;
class TweenState;

/// Runs every tween in the frame's tween step (after routines, before LateUpdate): scaled tweens
/// by Time::deltaTime, unscaled ones by Time::unscaledDeltaTime. Add it with
/// runtime.AddModule<TweenModule>().
class TweenModule final : public Module {
public:
    TweenModule();
    ~TweenModule() override;
    TweenModule(const TweenModule&) = delete;
    TweenModule& operator=(const TweenModule&) = delete;

    void Animate() override;
    /// Tweens that have not ended.
    [[nodiscard]] std::size_t activeCount() const noexcept;

    /// The module of the running runtime, or nullptr (with an error line naming `caller`).
    static TweenModule* Find(const char* caller);
    /// Takes a new tween; it starts in this frame's tween step (or the next one, if that has passed).
    void Add(std::shared_ptr<TweenState> tween);
    /// Ends the tweens of `target` that exist now; returns how many.
    int KillTweensOf(const Object* target, bool complete);

private:
    std::vector<std::shared_ptr<TweenState>> tweens;
};

}  // namespace Engine
