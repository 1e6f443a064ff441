#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"

class b2Fixture;
class b2World;

namespace Engine {

class Behaviour;
class Collider2D;

/// Tracks the overlapping collider pairs with at least one trigger, step by step, and turns them
/// into trigger callbacks. Box2D reports no contact between two non-dynamic bodies (a kinematic
/// vehicle and a static pickup), so overlaps are tested here on the fixtures' shapes for every pair
/// the broad phase offers, whatever the body types; pairs of two static bodies, and colliders of
/// one body, never meet.
class TriggerPairs {
public:
    /// After a world step: finds this step's overlaps and queues Enter (new pairs), Stay (every
    /// overlapping pair, after its Enter) and Exit (pairs that ended, including pairs whose collider
    /// was disabled or destroyed since the last step).
    void Collect(const b2World& world, const std::vector<Collider2D*>& colliders);
    /// Calls the queued callbacks on each side's active behaviours, gathered once per step and
    /// collider (a behaviour added during this step's callbacks hears from the next step on); stays
    /// go only to behaviours that listen for them. Callbacks may destroy, deactivate or disable
    /// anything: a side that no longer takes part gets no callback, and Enter and Stay are dropped
    /// when the other side no longer takes part.
    void Deliver();
    /// The pairs that overlapped at the last Collect.
    [[nodiscard]] std::size_t size() const noexcept { return pairs.size(); }

private:
    enum class Phase { Enter, Stay, Exit };
    struct Pair {
        Ref<Collider2D> a, b;
        std::uint64_t lastSeen = 0;
    };
    struct Event {
        Phase phase;
        Ref<Collider2D> self, other;
    };

    void Consider(Collider2D& self, b2Fixture& found);
    void Queue(Phase phase, const Pair& pair);
    /// The collider's receivers for this step.
    const std::vector<Ref<Behaviour>>& ReceiversOf(Collider2D& collider);
    /// False once every receiver of the collider has shown it ignores stays.
    bool ListensForStay(Collider2D& collider);
    void Notify(Phase phase, Collider2D& self, Collider2D* other);

    std::unordered_map<std::uint64_t, Pair> pairs;  // by the two colliders' instance ids
    std::vector<Event> events;
    std::vector<b2Fixture*> found;          // broad-phase results, reused
    std::vector<Ref<Behaviour>> receivers;  // one callback's receivers, reused
    std::uint64_t step = 0;
};

}  // namespace Engine
