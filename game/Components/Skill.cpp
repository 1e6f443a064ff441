/*
 * Applies the skill's damage to enemies that touch its area. Awake works out damage and size from
 * the player's levels, the trigger handler deals the damage, and a coroutine begun in Start
 * removes the object.
 */
#include "game/Components/Skill.h"

#include "engine/core/YieldInstruction.h"
#include "engine/physics/Collider2D.h"
#include "game/Components/Followers/Follower.h"
#include "game/Components/Manager/ConfigManager.h"
#include "game/Components/Manager/MainController.h"
#include "game/Components/Manager/Player.h"

namespace Components {

void Skill::Awake() {
    Manager::MainController* root = Manager::MainController::Instance();
    const Configs::PlayerConfigs& levels = *root->ConfigManager()->playerConfigs;
    const Configs::PlayerConfig* skillLevel = levels.Get(root->Player()->SkillLevel);
    // Two separate levels feed this: a multiplier of 1.5 from SkillLevel and an attack of 20 from
    // AttackLevel give 30.
    attack = skillLevel->skillConfig.damageMultiplier *
             static_cast<float>(levels.Get(root->Player()->AttackLevel)->attackConfig.attack);
    range = static_cast<float>(skillLevel->skillConfig.range);
    transform()->SetLocalScale({range, range, range});
}

void Skill::Start() { StartCoroutine(AutoDestroy()); }

Engine::Routine Skill::AutoDestroy() {
    co_yield Engine::WaitForSeconds(2.0f);
    Destroy(gameObject());
}

void Skill::OnTriggerEnter2D(Engine::Collider2D* other) {
    // Followers on the player's side and objects without a Follower pass through unharmed.
    if (auto* follower = other->GetComponent<Followers::Follower>();
        follower && !follower->CurStateData.IsPlayer)
        follower->TakeDamage(attack);
}

}  // namespace Components
