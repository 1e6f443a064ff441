#pragma once

#include <cstdint>

#include "engine/physics/Collider2D.h"

namespace Content {

/// The collision categories of the battle: followers of both sides push one another; bullets and
/// the skill are triggers that meet only followers and towns, so they pass through everything
/// and never pair up among themselves; towns are met only by bullets.
struct BattleLayers {
    static constexpr std::uint16_t Follower = 1u << 1;
    static constexpr std::uint16_t Shot = 1u << 2;
    static constexpr std::uint16_t Town = 1u << 3;

    static void AsFollower(Engine::Collider2D& collider) { Set(collider, Follower, Follower | Shot); }
    static void AsShot(Engine::Collider2D& collider) {
        collider.isTrigger = true;
        Set(collider, Shot, Follower | Town);
    }
    static void AsTown(Engine::Collider2D& collider) { Set(collider, Town, Shot); }

private:
    static void Set(Engine::Collider2D& collider, std::uint16_t category, std::uint16_t mask) {
        collider.categoryBits = category;
        collider.maskBits = mask;
    }
};

}  // namespace Content
