#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"

class b2Body;
class b2World;

namespace Engine {

class Collider2D;

/// Tracks the overlapping collider pairs with at least one trigger, step by step, and turns them
/// into trigger callbacks. Box2D reports no contact between two non-dynamic bodies (a kinematic
/// shot and a follower held in place, a kinematic vehicle and a static pickup), and its sensor
/// contacts tell the overlap at the start of a step, so each trigger's overlaps are tested here on
/// the bodies' poses after the step, whatever the body types: the broad phase offers the
/// candidates, their bounding boxes sift them, the shapes decide. Pairs of two static bodies, and
/// colliders of one body, never meet.
class TriggerPairs {
public:
    /// After world step `step`: finds this step's overlaps (a pair of two bodies that neither
    /// moved by themselves nor were placed since the last step keeps its last answer) and queues Enter (new
    /// pairs), Stay (every overlapping pair, after its Enter, for a side that has a receiver listening for
    /// stays) and Exit (pairs that ended, including pairs whose collider was disabled or destroyed since the
    /// last step). Enter and Stay go out pair by pair in the order the triggers find them (the
    /// colliders' registry order, then the broad phase's), the Exits after them.
    void Collect(const b2World& world, const std::vector<Collider2D*>& colliders, std::uint64_t step);
    /// Notes on the body that it was created, placed by code or given a new fixture in physics
    /// step `step`: its pairs are tested again even if it does not move by itself.
    static void MarkPlaced(b2Body& body, std::uint64_t step);
    /// Calls the queued callbacks on each side's active behaviours, gathered once per collider and
    /// kept while no component is added to or removed from its object or its rigid body's object (a
    /// behaviour added during this step's callbacks hears from the next step on); stays go only to
    /// behaviours that listen for them. Callbacks may destroy, deactivate or disable anything: a side
    /// that no longer takes part gets no callback, and Enter and Stay are dropped when the other
    /// side no longer takes part.
    void Deliver();
    /// The pairs that overlapped at the last Collect.
    [[nodiscard]] std::size_t size() const noexcept { return pairs.size(); }

private:
    enum class Phase { Enter, Stay, Exit };
    /// a: the collider with the lower instance id.
    struct Pair {
        std::uint64_t key = 0;
        Ref<Collider2D> a, b;
    };
    /// An overlap found in this step, before it is matched with the last step's pairs.
    struct Found {
        std::uint64_t key;
        Collider2D* a;
        Collider2D* b;
        std::uint32_t index;  // its place in `pairs` once matched
        bool isNew;
    };
    struct Event {
        Phase phase;
        std::uint32_t pair;  // into `pairs`, or into `ended` for an Exit
        bool toA;
    };

    void Queue(Phase phase, std::uint32_t index, const Pair& pair);
    /// The collider's receivers, gathered again only when its objects' components have changed.
    static void Refresh(Collider2D& collider);
    static bool AnyListensForStay(const Collider2D& collider);
    static void Notify(Phase phase, const Ref<Collider2D>& self, const Ref<Collider2D>& other);

    std::vector<Pair> pairs;           // overlapping at the last Collect, by key
    std::vector<Pair> ended;           // ended at the last Collect
    std::vector<Pair> next;            // reused while matching
    std::vector<Found> found;          // this step's overlaps, in the order found
    std::vector<std::uint32_t> order;  // `found` by key
    /// A candidate of one trigger: overlapping now, or (`still`) standing as at the last step.
    struct Candidate {
        Collider2D* other;
        bool still;
    };
    std::vector<Candidate> overlaps;  // one trigger's, reused
    /// The pair overlapped at the last step.
    [[nodiscard]] bool Overlapped(std::uint64_t key) const;
    std::vector<Event> events;
    std::vector<Event> exits;
};

}  // namespace Engine
