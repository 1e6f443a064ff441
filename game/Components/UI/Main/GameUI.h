#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ReferenceCollector/ReferenceCollector.h"

namespace Components {
class FollowerCard;
}

namespace Components::Manager {
class GameManager;
}

namespace Components::UI::Main {

/// The head-up display of the road and battle scenes: energy, mileage, waves and skill cost, the
/// follower cards bound to the run's followers, the speed and skill buttons and the steering wheel.
class GameUI : public Engine::Behaviour {
public:
    /// The keys of the HUD's collector.
    struct Key {
        static constexpr const char* EnergyNum = "EnergyNum";
        static constexpr const char* SkillBtn = "SkillBtn";
        static constexpr const char* SkillMask = "SkillMask";
        static constexpr const char* AdBtn = "AdBtn";
        static constexpr const char* Mileage = "Mileage";
        static constexpr const char* PowerLayout = "PowerLayout";
        static constexpr const char* CardLayout = "CardLayout";
        static constexpr const char* PauseBtn = "PauseBtn";
        static constexpr const char* PickUpIcon = "PickUpIcon";
        static constexpr const char* EnergyPos = "EnergyPos";
        static constexpr const char* SpeedBtn = "SpeedBtn";
        static constexpr const char* SkillCost = "SkillCost";
        static constexpr const char* FightCount = "FightCount";
    };

    /// The cards bound to run followers, in card order.
    [[nodiscard]] const std::vector<Engine::Ref<FollowerCard>>& FollowerCards() const noexcept {
        return followerCards;
    }
    /// Where flying energy icons land.
    [[nodiscard]] Engine::Transform* EnergyTrans() const noexcept { return energyTrans.get(); }

    void Awake() override;
    void Start() override;
    void Update() override;

    /// Energy text = the run's energy.
    void UpdateEnergyNum();
    /// Refreshes every bound card's summons left.
    void UpdateFollowerData();
    /// Puts every bound card on its cooldown (run by the HUD).
    void CardCd();
    /// A clone of the flying-icon image under the HUD, active.
    Engine::Image* InitPickUpIcon();
    /// Turns the wheel to -90 (down) or +90 degrees and back in 0.1 s each way.
    void TurnSteeringWheel(bool isDown);

private:
    [[nodiscard]] Engine::Ref<Manager::GameManager> GameManager() const;
    void InitCard();
    Engine::Routine SkillCd();
    void OnSpeedBtnClick();
    void OnSkillBtnClick();

    Engine::Ref<Orvane::Tool::ReferenceCollector> rc;
    Engine::Ref<Engine::Text> energyNum;
    Engine::Ref<Engine::Button> skillBtn;
    Engine::Ref<Engine::Image> skillMask;
    Engine::Ref<Engine::Button> adBtn;
    Engine::Ref<Engine::Text> mileage;
    Engine::Ref<Engine::Transform> powerLayout;
    Engine::Ref<Engine::Transform> cardLayout;
    Engine::Ref<Engine::Button> pauseBtn;
    Engine::Ref<Engine::Image> pickUpIcon;
    Engine::Ref<Engine::Button> speedBtn;
    Engine::Ref<Engine::Text> skillCost;
    Engine::Ref<Engine::Text> fightCount;
    std::vector<Engine::Ref<FollowerCard>> followerCards;
    Engine::Ref<Engine::Transform> energyTrans;
};

}  // namespace Components::UI::Main
