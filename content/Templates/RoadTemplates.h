#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Content {

/// The two templates the road manager lays the road from: a road piece with its gate of two
/// pickups, and the end piece with the trigger that leads into battle.
struct RoadTemplates {
    /// One road piece (a `Road`), kPieceLength long, its "End" at the far end.
    Engine::Ref<Engine::GameObject> road;
    /// The end piece: the town gate with the `Check` trigger.
    Engine::Ref<Engine::GameObject> endRoad;

    /// Length of a road piece in world units: four pieces at the configured speed of 6 make a
    /// drive of about 25 s.
    static constexpr float kPieceLength = 36.0f;
    /// Width of one road tile in world units.
    static constexpr float kTileLength = 6.0f;

    /// Builds both templates into the template registry.
    static RoadTemplates Build();
    /// Lays road tiles under `parent` from local x `from` for `count` tiles.
    static void LayTiles(Engine::Transform* parent, float from, int count);
};

}  // namespace Content
