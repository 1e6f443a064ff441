#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Content {

/// The templates built once at start-up into the template registry, for the scenes to wire up.
struct Templates {
    Engine::Ref<Engine::GameObject> toast;
    Engine::Ref<Engine::GameObject> loginPage;
    Engine::Ref<Engine::GameObject> mainPage;
    /// The run's pop-ups, cloned by the GameManager under the scene's canvas.
    Engine::Ref<Engine::GameObject> slotMachines;
    Engine::Ref<Engine::GameObject> spiritGacha;
    Engine::Ref<Engine::GameObject> dropUI;
    Engine::Ref<Engine::GameObject> criticalUI;
    Engine::Ref<Engine::GameObject> missUI;

    /// Builds every template.
    static Templates Build();
};

}  // namespace Content
