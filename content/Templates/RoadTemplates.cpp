/*
 * Builds the two kinds of road piece: a regular one that ends in a gate with two pickups, and a
 * closing one with a single trigger in the town gate. Each lays its ground with the shared tile
 * helper and places everything else in local coordinates measured from its left edge. The regular
 * piece registers its end marker and gate in a reference collector before its own component is
 * attached. Both come back together in one struct.
 */
#include "content/Templates/RoadTemplates.h"

#include <string>

#include "content/Art/SpriteLibrary.h"
#include "content/Builders/WorldFactory.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/Components/Check.h"
#include "game/Components/InitItemPoint.h"
#include "game/Components/Pickupable.h"
#include "game/Components/Road.h"
#include "game/ReferenceCollector/ReferenceCollector.h"

namespace Content {
namespace {

using Components::PickupType;

/// Drawing order of the road's layers (the camera's sky and mountains lie further back).
constexpr int kTilesOrder = -50;
constexpr int kFarDecorOrder = -40;
constexpr int kGateOrder = -35;
// Plate, icon and label rise in that order, so a pickup's number stays on top of its icon, while
// the near lanterns are drawn in front of all three.
constexpr int kPlateOrder = -20;
constexpr int kIconOrder = 0;
constexpr int kLabelOrder = 5;
constexpr int kNearDecorOrder = 30;

/// Where the gate stands on a piece, and the lanes' world y.
constexpr float kGateX = 28.0f;
// These are applied as local heights under a gate at local y 0, so they equal world heights just
// while the piece itself stands at y 0 and is not scaled.
constexpr float kUpperLaneY = 4.0f;
constexpr float kLowerLaneY = 2.0f;

// Each pickup receives its own copy of this table. A pickup type without a row here has no picture
// to show.
std::vector<Components::PickupTypeSprite> PickupSprites() {
    return {{PickupType::Energy, Art::SpriteLibrary::Get("PickupEnergy")},
            {PickupType::Follower, Art::SpriteLibrary::Get("PickupFollower")},
            {PickupType::Machines, Art::SpriteLibrary::Get("PickupMachines")},
            {PickupType::SpiritGacha, Art::SpriteLibrary::Get("PickupGacha")}};
}

/// A pickup in one lane: the glowing plate, the "Icon" and the number, and a trigger box.
void AddPickup(Engine::Transform* gate, const std::string& name, float laneY) {
    Engine::GameObject* pickup = Engine::GameObject::Create(name, gate);
    pickup->transform()->SetLocalPosition({0.0f, laneY, 0.0f});
    pickup->AddComponent<Components::Pickupable>()->sprites = PickupSprites();
    auto* trigger = pickup->AddComponent<Engine::BoxCollider2D>();
    trigger->isTrigger = true;
    // The lanes are 2 apart and the boxes 1.6 high, so they span 3.2 to 4.8 and 1.2 to 2.8. Making
    // them 2 or more high would let them touch.
    trigger->size = {1.4f, 1.6f};
    WorldFactory::Picture(pickup->transform(), "Plate", "PickupPlate", {0.0f, -0.45f, 0.0f}, kPlateOrder);
    WorldFactory::Picture(pickup->transform(), Components::Pickupable::Key::Icon, "PickupEnergy",
                          {-0.5f, 0.15f, 0.0f}, kIconOrder);
    // Gold numbers, the colour of rewards.
    WorldFactory::Label(pickup->transform(), "Label", {0.3f, 0.12f, 0.0f}, 92,
                        Engine::Color{0.96f, 0.77f, 0.24f, 1.0f}, kLabelOrder, 7.0f,
                        Engine::TextAnchor::MiddleLeft);
}

Engine::GameObject* BuildRoad() {
    Engine::GameObject* piece = Engine::GameObject::CreateTemplate("Road");
    Engine::Transform* at = piece->transform();
    auto* rc = piece->AddComponent<Orvane::Tool::ReferenceCollector>();
    // 36 / 6 gives 6 tiles. The cast drops any fraction, so keep the piece length a multiple of
    // the tile length, or the ground stops short of the end marker.
    RoadTemplates::LayTiles(at, 0.0f,
                            static_cast<int>(RoadTemplates::kPieceLength / RoadTemplates::kTileLength));
    for (float x : {6.0f, 14.0f, 21.0f})
        WorldFactory::Picture(at, "Lantern", "RoadLantern", {x, 5.05f, 0.0f}, kFarDecorOrder);
    for (float x : {10.0f})
        WorldFactory::Picture(at, "StoneLantern", "StoneLantern", {x, 0.05f, 0.0f}, kNearDecorOrder);

    // The marker sits exactly on the right edge of the last tile, so a piece placed there
    // continues the ground without a gap or an overlap.
    Engine::GameObject* end = Engine::GameObject::Create("End", at);
    end->transform()->SetLocalPosition({RoadTemplates::kPieceLength, 0.0f, 0.0f});

    Engine::GameObject* gate = Engine::GameObject::Create("ItemPoint", at);
    gate->transform()->SetLocalPosition({kGateX, 0.0f, 0.0f});
    gate->AddComponent<Components::InitItemPoint>();
    WorldFactory::Picture(gate->transform(), "Paifang", "Paifang", {0.0f, 4.95f, 0.0f}, kGateOrder);
    for (float side : {-3.4f, 3.4f})
        WorldFactory::Picture(gate->transform(), "GateLantern", "StoneLantern", {side, 0.05f, 0.0f},
                              kNearDecorOrder);
    // Hierarchy order decides which record each lane gets: the upper lane takes the first.
    AddPickup(gate->transform(), "PickupUp", kUpperLaneY);
    AddPickup(gate->transform(), "PickupDown", kLowerLaneY);

    // Both references are in place before the component that declares their keys is added.
    rc->Add(Components::Road::Key::End, end);
    rc->Add(Components::Road::Key::ItemPoint, gate);
    piece->AddComponent<Components::Road>();
    return piece;
}

Engine::GameObject* BuildEndRoad() {
    Engine::GameObject* piece = Engine::GameObject::CreateTemplate("EndRoad");
    Engine::Transform* at = piece->transform();
    // Four tiles cover x 0 to 24. This piece has no end marker and no collector.
    RoadTemplates::LayTiles(at, 0.0f, 4);
    WorldFactory::Picture(at, "Lantern", "RoadLantern", {3.0f, 5.05f, 0.0f}, kFarDecorOrder);
    WorldFactory::Picture(at, "TownGate", "TownGate", {8.5f, 0.2f, 0.0f}, kGateOrder, 0.7f);
    // The vehicle meets the trigger in the gate's arch, with the whole gate in view.
    Engine::GameObject* check = Engine::GameObject::Create("Check", at);
    check->transform()->SetLocalPosition({9.6f, 3.0f, 0.0f});
    auto* trigger = check->AddComponent<Engine::BoxCollider2D>();
    trigger->isTrigger = true;
    // Around its centre at (9.6, 3) the box covers x 9.1 to 10.1 and y 0 to 6, so it spans the
    // heights of both lanes.
    trigger->size = {1.0f, 6.0f};
    check->AddComponent<Components::Check>();
    return piece;
}

}  // namespace

// The added half places each tile by its centre: from 0, the tiles stand at 3, 9, 15 and so on. A
// count of zero or less lays nothing.
void RoadTemplates::LayTiles(Engine::Transform* parent, float from, int count) {
    for (int i = 0; i < count; ++i)
        WorldFactory::Picture(parent, "Tile", "RoadTile",
                              {from + kTileLength * (static_cast<float>(i) + 0.5f), 0.0f, 0.0f}, kTilesOrder);
}

// The braces fill the struct by position, so the order here must match the order of its members.
RoadTemplates RoadTemplates::Build() { return {BuildRoad(), BuildEndRoad()}; }

}  // namespace Content
