/*
 * Builds each tween from two callbacks, one that records the start value and one that writes the
 * value for an eased progress t, and registers them with the tween module. Position, scale, camera
 * size and To tweens go through Make, some by way of Axis; Rotate builds its own pair because it
 * blends quaternions. Both ways end in Launch. The returned Tween only locks its state when used,
 * so if Launch refused the tween or the state is gone, the setters still chain but change nothing.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenModule.h"
#include "engine/tween/TweenState.h"

namespace Engine {
namespace {

/// Registers a new tween with the running module; an empty pointer when it cannot run.
std::shared_ptr<TweenState> Launch(const char* caller, Object* target, std::function<void()> capture,
                                   std::function<void(float)> apply, float durationSec) {
    if (!target) {
        Debug::LogError(std::string(caller) + ": the target is null or destroyed");
        return nullptr;
    }
    TweenModule* module = TweenModule::Find(caller);
    if (!module) return nullptr;
    // A negative duration becomes 0, so the state never receives one below that.
    auto tween = std::make_shared<TweenState>(target, std::move(capture), std::move(apply),
                                              std::max(durationSec, 0.0f));
    module->Add(tween);
    return tween;
}

}  // namespace

template <class T>
Tween Tween::Make(const char* caller, Object* target, std::function<T()> getter,
                  std::function<void(T)> setter, T end, float durationSec) {
    // Calling an empty std::function would throw later, in the middle of an update, so it is
    // refused here. The result is a Tween without a state.
    if (!getter || !setter) {
        Debug::LogError(std::string(caller) + ": the getter and the setter are both needed");
        return {};
    }
    // Both callbacks share this one value on the heap: capture fills it and apply reads it.
    // Capture therefore has to run before the first apply, and the start is whatever the getter
    // returns then, not the value at the time of this call.
    auto start = std::make_shared<T>();
    auto capture = [getter, start] { *start = getter(); };
    // From 2 to 10, t = 0.25 sets 4. A t above 1, as OutBack yields, goes past the end: 1.1 sets
    // 10.8.
    auto apply = [setter = std::move(setter), start, end](float t) { setter(*start + (end - *start) * t); };
    return Tween(Launch(caller, target, std::move(capture), std::move(apply), durationSec));
}

// Animates one component of a position, 0 to 2 for x to z, in local or world space.
Tween Tween::Axis(const char* caller, Transform* target, int axis, bool local, float end, float durationSec) {
    // The lambdas run only while the tween's target, this transform, is alive.
    auto getter = [target, axis, local] {
        return (local ? target->localPosition() : target->position())[axis];
    };
    auto setter = [target, axis, local](float value) {
        // The position is read again on every step and only one component replaced, so a MoveX and
        // a MoveY can run on the same transform together.
        glm::vec3 position = local ? target->localPosition() : target->position();
        position[axis] = value;
        if (local)
            target->SetLocalPosition(position);
        else
            target->SetPosition(position);
    };
    return Make<float>(caller, target, getter, setter, end, durationSec);
}

// Writes all three components on each step, so it overwrites what a single-axis tween does to the
// same transform meanwhile.
Tween Tween::Move(Transform* target, glm::vec3 end, float durationSec) {
    return Make<glm::vec3>(
        "Tween::Move", target, [target] { return target->position(); },
        [target](glm::vec3 value) { target->SetPosition(value); }, end, durationSec);
}

Tween Tween::MoveX(Transform* target, float end, float durationSec) {
    return Axis("Tween::MoveX", target, 0, false, end, durationSec);
}

Tween Tween::MoveY(Transform* target, float end, float durationSec) {
    return Axis("Tween::MoveY", target, 1, false, end, durationSec);
}

Tween Tween::MoveZ(Transform* target, float end, float durationSec) {
    return Axis("Tween::MoveZ", target, 2, false, end, durationSec);
}

Tween Tween::LocalMove(Transform* target, glm::vec3 end, float durationSec) {
    return Make<glm::vec3>(
        "Tween::LocalMove", target, [target] { return target->localPosition(); },
        [target](glm::vec3 value) { target->SetLocalPosition(value); }, end, durationSec);
}

Tween Tween::LocalMoveX(Transform* target, float end, float durationSec) {
    return Axis("Tween::LocalMoveX", target, 0, true, end, durationSec);
}

Tween Tween::LocalMoveY(Transform* target, float end, float durationSec) {
    return Axis("Tween::LocalMoveY", target, 1, true, end, durationSec);
}

Tween Tween::LocalMoveZ(Transform* target, float end, float durationSec) {
    return Axis("Tween::LocalMoveZ", target, 2, true, end, durationSec);
}

Tween Tween::Scale(Transform* target, glm::vec3 end, float durationSec) {
    return Make<glm::vec3>(
        "Tween::Scale", target, [target] { return target->localScale(); },
        [target](glm::vec3 value) { target->SetLocalScale(value); }, end, durationSec);
}

Tween Tween::Scale(Transform* target, float end, float durationSec) {
    return Scale(target, glm::vec3(end), durationSec);
}

Tween Tween::Rotate(Transform* target, glm::vec3 endDegrees, float durationSec) {
    auto start = std::make_shared<glm::quat>();
    // Converted once; the tween heads for an orientation, so whole extra turns in the angles are
    // lost.
    const glm::quat end = Transform::Euler(endDegrees);
    auto capture = [target, start, end] {
        *start = target->rotation();
        // q and -q are the same rotation; pick the one that turns the short way from the start.
        if (glm::dot(*start, end) < 0.0f) *start = -*start;
    };
    auto apply = [target, start, end](float t) { target->SetRotation(glm::slerp(*start, end, t)); };
    return Tween(Launch("Tween::Rotate", target, std::move(capture), std::move(apply), durationSec));
}

Tween Tween::OrthoSize(Camera* target, float end, float durationSec) {
    return Make<float>(
        "Tween::OrthoSize", target, [target] { return target->orthographicSize(); },
        [target](float value) { target->SetOrthographicSize(value); }, end, durationSec);
}

// The target is not passed to the getter or setter. It is the object the tween is registered
// under, which Kill takes to find it, and it must not be null.
Tween Tween::To(Object* target, std::function<float()> getter, std::function<void(float)> setter, float end,
                float durationSec) {
    return Make<float>("Tween::To", target, std::move(getter), std::move(setter), end, durationSec);
}

Tween Tween::To(Object* target, std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                glm::vec3 end, float durationSec) {
    return Make<glm::vec3>("Tween::To", target, std::move(getter), std::move(setter), end, durationSec);
}

int Tween::Kill(const Object* target, bool complete) {
    // Null matches no tween and counts as 0 killed, before the module is looked up.
    if (!target) return 0;
    TweenModule* module = TweenModule::Find("Tween::Kill");
    return module ? module->KillTweensOf(target, complete) : 0;
}

Tween& Tween::SetEase(Ease ease) {
    if (auto tween = state.lock()) tween->ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto tween = state.lock()) {
        // Any negative count is stored as -1 and 0 is raised to 1: -5 gives -1, 0 gives 1, 3 stays
        // 3.
        tween->loops = loops < 0 ? -1 : std::max(loops, 1);
        tween->loopType = type;
    }
    return *this;
}

Tween& Tween::SetDelay(float delaySec) {
    // Ignored once the tween has started; a negative delay counts as none.
    if (auto tween = state.lock(); tween && !tween->hasStarted()) tween->delaySec = std::max(delaySec, 0.0f);
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    if (auto tween = state.lock()) tween->unscaled = unscaledTime;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    // Holds one callback, so a second call replaces the first.
    if (auto tween = state.lock()) tween->onComplete = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    // The locked pointer keeps the state alive until its Kill returns, even if the module lets go
    // of it meanwhile.
    if (auto tween = state.lock()) tween->Kill(complete);
}

bool Tween::IsActive() const {
    const auto tween = state.lock();
    // Also false for a Tween that was refused at creation or whose state is already gone.
    return tween && tween->IsActive();
}

}  // namespace Engine
