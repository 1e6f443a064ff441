/*
 * Keeps a town's health bar and reports its fall. The current health lives in GameManager or
 * FightManager, and Health picks the right one; only the maximum and the fallen flag are kept
 * here. TakeDamage lowers the shared number and then either redraws the bar or ends the fight.
 */
#include "game/Components/Town.h"

#include "game/Components/Manager/AudioManager.h"
#include "game/Components/Manager/ConfigManager.h"
#include "game/Components/Manager/FightManager.h"
#include "game/Components/Manager/GameManager.h"
#include "game/Components/Manager/MainController.h"
#include "game/Components/Manager/Player.h"

namespace Components {

using Manager::FightManager;
using Manager::MainController;

void Town::Awake() {
    rc = GetComponent<Orvane::Tool::ReferenceCollector>();
    hpBar = rc->GetComponent<Engine::Image>(Key::HpBar);
}

void Town::Start() {
    if (isPlayer) {
        MainController* root = MainController::Instance();
        maxHealth = static_cast<float>(
            root->ConfigManager()->playerConfigs->Get(root->Player()->HealthLevel)->healthConfig.health);
    } else {
        // The health found now counts as full, so FightManager must have set it before this Start.
        maxHealth = FightManager::Instance()->EnemyTownHealth;
    }
    UpdateUI();
}

// Returns a reference, so TakeDamage writes straight into the owner's value.
float& Town::Health() const {
    return isPlayer ? MainController::Instance()->GameManager()->FightHealth
                    : FightManager::Instance()->EnemyTownHealth;
}

void Town::UpdateUI() {
    Engine::Transform* fill = hpBar->transform()->Find(Key::Fill);
    // A health of 60 out of 80 fills the bar to 0.75.
    fill->gameObject()->GetComponent<Engine::Image>()->SetFillAmount(Health() / maxHealth);
}

void Town::TakeDamage(float attack) {
    float& health = Health();
    health -= attack;
    if (health > 0.0f) {
        UpdateUI();
        return;
    }
    // The bar keeps what it showed before the fatal hit; later hits only lower the number.
    if (fallen) return;
    // Set before FightOver, so a hit landing during that call cannot end the battle twice.
    fallen = true;
    FightManager::Instance()->FightOver(isPlayer);
    if (!isPlayer)
        MainController::Instance()->AudioManager()->PlaySound(Manager::SoundType::EnemyTownDestroy);
}

}  // namespace Components
