#pragma once

namespace Engine {
class GameObject;
}

namespace Content {

/// The two reward pop-ups of the road: the slot machine and the spirit gacha.
class PopupTemplates {
public:
    static Engine::GameObject* BuildSlotMachines();
    static Engine::GameObject* BuildSpiritGacha();
};

}  // namespace Content
