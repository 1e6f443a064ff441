#pragma once

#include "engine/core/Behaviour.h"

namespace Content {

/// The content's wiring of the main menu's ad button (the menu itself gives it no behaviour): a
/// click on the button on this object shows the reward-video ad of the scene's ad service.
class ShowRewardOnClick : public Engine::Behaviour {
public:
    /// The name of the object that carries the scene's AdManager.
    static constexpr const char* AdManagerName = "AdManager";

    void Awake() override;
};

}  // namespace Content
