#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Engine {
class Sprite;
}

namespace Configs {

/// One follower kind.
struct FollowerConfig {
    std::string id;
    std::string name;
    int need = 0;  ///< energy spent to summon one
    int health = 0;
    int extraHealth = 0;  ///< health added for each level above 1
    float attack = 0.0f;
    float extraAttack = 0.0f;
    float attackSpeed = 0.0f;  ///< attacks per second
    float range = 0.0f;        ///< world units; 2 or less fights in melee
    float critical = 0.0f;     ///< fraction of 1
    float speed = 0.0f;
    float dodge = 0.0f;  ///< fraction of 1
    bool isFlyer = false;
    std::shared_ptr<const Engine::Sprite> icon;
    Engine::Ref<Engine::GameObject> prefab;
    int weight = 0;
    int coinDrop = 0;
    int spiritDrop = 0;
    float spiritDropRate = 0.0f;  ///< fraction of 1
};

}  // namespace Configs
