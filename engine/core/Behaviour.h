#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Transform.h"

namespace Engine {

class Collider2D;

/// A component that the engine calls each frame and each physics step, that can be enabled and
/// disabled, and that runs routines. The engine calls the virtual steps in the frame order of Runtime.
class Behaviour : public Component {
public:
    [[nodiscard]] bool enabled() const noexcept { return enabledFlag; }
    /// Disabling calls OnDisable and stops Update; the routines go on (they stop with the object).
    void SetEnabled(bool value);
    /// True while the object is active in the hierarchy and the behaviour enabled (after OnEnable).
    [[nodiscard]] bool isActiveAndEnabled() const noexcept { return enabledState; }

    /// Starts a routine owned by this behaviour; its first step runs inside this call.
    /// Refused with an error line when the object is inactive.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& routine);
    void StopAllCoroutines();

    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// First frame step, before the first Update.
    virtual void Start() {}
    /// Update, FixedUpdate and LateUpdate: a behaviour that does not override one is called once
    /// and then left out of that pass (most behaviours have one or two of the three).
    virtual void Update() { hasUpdate = false; }
    /// Each physics step (0.02 s of scaled time).
    virtual void FixedUpdate() { hasFixedUpdate = false; }
    virtual void LateUpdate() { hasLateUpdate = false; }
    /// Trigger contacts of a collider on this object or of a collider whose rigid body is on it.
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    /// Called on every overlapping step. A behaviour that does not override it is called once and
    /// then left out: stays, the most frequent trigger notice, go only to those that listen.
    virtual void OnTriggerStay2D(Collider2D* /*other*/) { listensForTriggerStay = false; }
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}

protected:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Component(other), enabledFlag(other.enabledFlag) {}

private:
    friend class World;
    friend class RoutineRunner;
    friend class TriggerPairs;
    bool enabledFlag = true;
    bool enabledState = false;  // OnEnable delivered and OnDisable not yet
    bool started = false;
    int routineCount = 0;
    int updateIndex = -1;               // place in the world's behaviour list once awoken
    bool listensForTriggerStay = true;  // until the default OnTriggerStay2D has run
    bool hasUpdate = true;              // until the default Update has run; likewise:
    bool hasFixedUpdate = true;
    bool hasLateUpdate = true;
};

}  // namespace Engine
