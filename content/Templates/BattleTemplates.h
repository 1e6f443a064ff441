#pragma once

#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Content {

/// The battle's templates: one follower template per prefab name of the follower table, the
/// bullets they and the turret fire, the skill's area and the battle result page.
struct BattleTemplates {
    /// Follower templates by prefab name.
    std::map<std::string, Engine::Ref<Engine::GameObject>> followers;
    /// The turret's shot.
    Engine::Ref<Engine::GameObject> turretBullet;
    Engine::Ref<Engine::GameObject> skill;
    Engine::Ref<Engine::GameObject> fightOverPage;

    /// The follower template of a prefab name, or nullptr.
    [[nodiscard]] Engine::GameObject* Follower(const std::string& prefab) const;

    /// Builds every battle template.
    static BattleTemplates Build();
    /// The result page with its "Time" and "Des" labels, over the whole canvas.
    static Engine::GameObject* BuildFightOverPage();
};

}  // namespace Content
