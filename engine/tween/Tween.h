#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <memory>

#include "engine/tween/Easing.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/WaitForTween.h"

namespace Engine {

class Camera;
class Object;
class Transform;
class TweenState;

/// A handle to a tween: a value moving from where it is when the tween starts to an end value over
/// a duration in seconds. Defaults: ease OutQuad, one pass, no delay, scaled time, no snapping.
/// A tween starts (reads its start value) in the tween step of the frame it is made in, then runs on
/// each later frame's time. It ends quietly, without OnComplete, once its target is destroyed.
/// The handle is a weak reference: keeping it after the tween ended is safe and it then does nothing.
/// Every factory needs a TweenModule in the runtime and a live target; without either it logs an
/// error and returns an empty handle.
class Tween {
public:
    /// An empty handle: inactive, and its wait ends at once.
    Tween() = default;

    /// World position.
    static Tween Move(Transform* target, glm::vec3 end, float durationSec);
    /// One axis of the world position; the other two are left as they are each frame.
    static Tween MoveX(Transform* target, float end, float durationSec);
    static Tween MoveY(Transform* target, float end, float durationSec);
    static Tween MoveZ(Transform* target, float end, float durationSec);
    /// Position local to the parent.
    static Tween LocalMove(Transform* target, glm::vec3 end, float durationSec);
    static Tween LocalMoveX(Transform* target, float end, float durationSec);
    static Tween LocalMoveY(Transform* target, float end, float durationSec);
    static Tween LocalMoveZ(Transform* target, float end, float durationSec);
    /// Local scale.
    static Tween Scale(Transform* target, glm::vec3 end, float durationSec);
    /// Local scale, the same on all three axes.
    static Tween Scale(Transform* target, float end, float durationSec);
    /// World rotation to Euler angles in degrees, along the shortest way.
    static Tween Rotate(Transform* target, glm::vec3 endDegrees, float durationSec);
    /// An orthographic camera's size (half the view height, world units).
    static Tween OrthoSize(Camera* target, float end, float durationSec);
    /// Any float of a target: `getter` is read when the tween starts, `setter` called each frame.
    static Tween To(Object* target, std::function<float()> getter, std::function<void(float)> setter,
                    float end, float durationSec);
    /// Any vector of a target, as above.
    static Tween To(Object* target, std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                    glm::vec3 end, float durationSec);

    /// Ends every running tween of `target`, the object the tweens were made on (the Transform for
    /// moves, rotations and scales); with `complete` each jumps to its end and fires OnComplete.
    /// Returns how many were ended.
    static int Kill(const Object* target, bool complete = false);

    Tween& SetEase(Ease ease);
    /// Passes to run (-1: endless; 0 counts as 1). Yoyo runs every second pass backwards, so an even
    /// number of yoyo passes ends where the tween began.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// Seconds (in the tween's own time) before it starts; set it before the tween starts.
    Tween& SetDelay(float delaySec);
    /// true: runs on unscaled time, so it also runs at time scale 0.
    Tween& SetUpdate(bool unscaledTime);
    /// Called once when the tween completes (or is killed with complete); not when killed without
    /// completing or when its target is destroyed.
    Tween& OnComplete(std::function<void()> callback);
    /// Ends the tween; with `complete` it jumps to its final value (the start again after an even
    /// number of yoyo passes; the end value for endless tweens) and fires OnComplete.
    void Kill(bool complete = false);
    /// True until the tween completes, is killed or loses its target.
    [[nodiscard]] bool IsActive() const;
    /// A wait for routines: `co_yield tween.WaitForCompletion();` resumes once the tween is no longer active.
    [[nodiscard]] WaitForTween WaitForCompletion() const { return WaitForTween(state); }

private:
    explicit Tween(std::weak_ptr<TweenState> tween) : state(std::move(tween)) {}
    template <class T>
    static Tween Make(const char* caller, Object* target, std::function<T()> getter,
                      std::function<void(T)> setter, T end, float durationSec);
    static Tween Axis(const char* caller, Transform* target, int axis, bool local, float end,
                      float durationSec);

    std::weak_ptr<TweenState> state;
};

}  // namespace Engine
