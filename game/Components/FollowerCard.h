#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Components/Manager/FollowerData.h"
#include "game/ReferenceCollector/ReferenceCollector.h"

namespace Components {

/// One summon card of the HUD, bound to a follower kind of the run: its cost, icon, attack and
/// health at the run's level, the summons left, and a cooldown after every summon.
class FollowerCard : public Engine::Behaviour {
public:
    /// The keys of the card's collector.
    struct Key {
        static constexpr const char* Need = "Need";
        static constexpr const char* Icon = "Icon";
        static constexpr const char* Attack = "Attack";
        static constexpr const char* Hp = "Hp";
        static constexpr const char* HaveNum = "HaveNum";
        static constexpr const char* Card1 = "Card1";
        static constexpr const char* Card2 = "Card2";
        static constexpr const char* Mask = "Mask";
    };

    /// The follower kind the card shows.
    [[nodiscard]] const std::string& ID() const noexcept { return id; }

    void Awake() override;
    /// Binds the card to a kind and fills its texts.
    void SetData(std::string followerId);
    /// Summons left and the extra card images.
    void UpdateHaveCount();
    /// The cooldown: 38 steps of 0.02 s of scaled time with the button locked.
    Engine::Routine Cd();

private:
    /// The run's entry of the card's kind, looked up afresh, or nullptr.
    [[nodiscard]] Manager::FollowerData* Data() const;
    /// The tap: in a battle, pays the cost and one summon and summons one follower of the kind.
    void TryCall();

    Engine::Ref<Orvane::Tool::ReferenceCollector> rc;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Text> need;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Text> attack;
    Engine::Ref<Engine::Text> hp;
    Engine::Ref<Engine::Text> haveNum;
    Engine::Ref<Engine::GameObject> card1;
    Engine::Ref<Engine::GameObject> card2;
    Engine::Ref<Engine::Image> mask;
    std::string id;
};

}  // namespace Components
