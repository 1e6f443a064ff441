#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/ReferenceCollector/ReferenceCollector.h"

namespace Components::UI {

/// The loot label of a killed enemy: shows tickets and maybe spirit, credits them, rises and goes.
class DropUI : public Engine::Behaviour {
public:
    /// The keys of the reward label's collector.
    struct Key {
        static constexpr const char* CoinNum = "CoinNum";
        static constexpr const char* Spirit = "Spirit";
        static constexpr const char* SpiritNum = "SpiritNum";
    };

    void Awake() override;
    /// `list` is [tickets] or [tickets, spirit]; `pos` a world position.
    void Set(const std::vector<int>& list, glm::vec3 pos);

private:
    Engine::Ref<Orvane::Tool::ReferenceCollector> rc;
    Engine::Ref<Engine::Text> coinNum;
    Engine::Ref<Engine::GameObject> spirit;
    Engine::Ref<Engine::Text> spiritNum;
};

}  // namespace Components::UI
