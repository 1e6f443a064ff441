#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/ReferenceCollector/ReferenceCollector.h"

namespace Components {

/// One side's base in the battle: shows its health, takes the other side's hits and ends the
/// battle when it falls. The player's health is the run's FightHealth, the enemy's the battle
/// manager's EnemyTownHealth.
class Town : public Engine::Behaviour {
public:
    /// The keys of the town's collector, and the bar's child that shows the health.
    struct Key {
        static constexpr const char* HpBar = "HpBar";
        static constexpr const char* Fill = "Fill";
    };

    /// True on the player's town (set in the scene).
    bool isPlayer = false;

    void Awake() override;
    void Start() override;
    /// Loses `attack` health; the first hit that leaves 0 or less ends the battle.
    void TakeDamage(float attack);

private:
    void UpdateUI();
    [[nodiscard]] float& Health() const;

    Engine::Ref<Orvane::Tool::ReferenceCollector> rc;
    Engine::Ref<Engine::Image> hpBar;
    float maxHealth = 0.0f;
    bool fallen = false;
};

}  // namespace Components
