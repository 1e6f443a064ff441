#pragma once

namespace Engine {
class GameObject;
}

namespace Content {

/// The battle's pop-ups for a camera-mode canvas: the loot label and the critical and miss marks.
class RewardTemplates {
public:
    /// The loot label (DropUI): a ticket row "CoinNum" and a spirit row "Spirit" with "SpiritNum".
    static Engine::GameObject* BuildDropUI();
    /// The critical-hit mark: a gold word on a red burst.
    static Engine::GameObject* BuildCriticalUI();
    /// The miss mark: a pale word in a wisp of mist.
    static Engine::GameObject* BuildMissUI();
};

}  // namespace Content
