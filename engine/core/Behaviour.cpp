/*
 * Passes a behaviour's enable changes and routine calls on to the World and its routine runner.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Debug.h"
#include "engine/core/World.h"

namespace Engine {

void Behaviour::SetEnabled(bool value) {
    if (enabledFlag == value) return;
    enabledFlag = value;
    // Without an owner only the flag is stored, to be read later.
    if (gameObject()) World::Get().SyncBehaviour(*this);
}

Coroutine Behaviour::StartCoroutine(Routine routine) {
    // The owner is tested first because the later checks dereference it; a template is refused
    // even when its flags read active.
    if (!gameObject() || !gameObject()->activeInHierarchy() || gameObject()->IsTemplate()) {
        Debug::LogError("Coroutine couldn't be started because the game object '" + name() + "' is inactive");
        return {};
    }
    return World::Get().Routines().Start(this, std::move(routine));
}

void Behaviour::StopCoroutine(const Coroutine& routine) { World::Get().Routines().Stop(routine); }

void Behaviour::StopAllCoroutines() { World::Get().Routines().StopAll(this); }

}  // namespace Engine
