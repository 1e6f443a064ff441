/*
 * Checks which objects get trigger callbacks, in which frame and with which other collider.
 * Recorder components append their calls to a journal owned by the test, and helpers filter it and
 * check the sequence of one Enter, a Stay per frame and one Exit. Since PhysicsScene runs one
 * physics step per frame, frame numbers stand for steps. The tests cover pairs of body types,
 * pairs that end through destruction or disabling, callbacks that change the scene while it is
 * being reported, and shapes or bodies altered in code.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PhysicsScene.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "tests/support/LogCapture.h"

using namespace Engine;

namespace {

/// One trigger callback as a receiver saw it.
struct Call {
    std::string receiver;
    std::string phase;
    std::string other;  // "null" when the other collider is gone
    int frame;
    // Lets whole journals be compared with expected lists; the frame counts too, so a call in the
    // wrong step fails the comparison.
    bool operator==(const Call&) const = default;
};

/// Writes every trigger callback it gets into a journal that outlives the scene.
class Recorder : public Behaviour {
public:
    // Filled in by Record after AddComponent. It must be set before the first step in which the
    // object can be touched, because Note uses it unchecked.
    std::vector<Call>* journal = nullptr;
    void OnTriggerEnter2D(Collider2D* other) override { Note("Enter", other); }
    void OnTriggerStay2D(Collider2D* other) override { Note("Stay", other); }
    void OnTriggerExit2D(Collider2D* other) override { Note("Exit", other); }

private:
    void Note(const char* phase, Collider2D* other) {
        // An Exit may come after the other collider was destroyed, and other is null then, so its
        // name is read only when there is one.
        journal->push_back({name(), phase, other ? other->name() : "null", Time::frameCount()});
    }
};

Recorder* Record(GameObject* object, std::vector<Call>& journal) {
    auto* recorder = object->AddComponent<Recorder>();
    recorder->journal = &journal;
    return recorder;
}

std::vector<Call> Only(const std::vector<Call>& journal, const std::string& receiver,
                       const std::string& phase) {
    std::vector<Call> out;
    // Keeps the journal's order, which lets the caller compare neighbouring frames and use front
    // and back as first and last.
    for (const Call& call : journal)
        if (call.receiver == receiver && call.phase == phase) out.push_back(call);
    return out;
}

/// Checks one receiver's calls: one Enter, then a Stay on every frame up to the last overlapping
/// one (each frame runs one physics step), then one Exit; returns the number of Stays.
int ExpectEnterStaysExit(const std::vector<Call>& journal, const std::string& receiver) {
    const auto enters = Only(journal, receiver, "Enter");
    const auto stays = Only(journal, receiver, "Stay");
    const auto exits = Only(journal, receiver, "Exit");
    EXPECT_EQ(enters.size(), 1u) << receiver;
    EXPECT_EQ(exits.size(), 1u) << receiver;
    // The frame checks below call front and back, which need non-empty lists, so an incomplete
    // sequence is reported here and counts as 0 Stays.
    if (enters.size() != 1 || exits.size() != 1 || stays.empty()) {
        ADD_FAILURE() << receiver << " saw no complete enter/stay/exit sequence";
        return 0;
    }
    EXPECT_EQ(stays.front().frame, enters.front().frame) << "a Stay follows the Enter in its own step";
    // Neighbouring Stays must be exactly one frame apart, which rules out both a gap and two Stays
    // in one step.
    for (std::size_t i = 1; i < stays.size(); ++i)
        EXPECT_EQ(stays[i].frame, stays[i - 1].frame + 1) << receiver;
    // The Exit belongs to the first step without overlap: with a last Stay in frame 30 it must
    // come in frame 31.
    EXPECT_EQ(exits.front().frame, stays.back().frame + 1) << receiver;
    return static_cast<int>(stays.size());
}

enum class Shape { SolidBox, TriggerBox, TriggerCircle };

// When hasBody is false the object gets a collider alone and type is not used.
struct Side {
    Shape shape;
    bool hasBody;
    RigidbodyType2D type;
};

void AddShape(GameObject* object, Shape shape) {
    if (shape == Shape::TriggerCircle) {
        // A radius of 0.5 makes the circle as wide as the unit box, so on the x axis both shapes
        // touch at the same centre distance and one expected Stay count serves for every pair.
        PhysicsScene::Circle(object, 0.5f, true);
    } else {
        PhysicsScene::Box(object, {1.0f, 1.0f}, shape == Shape::TriggerBox);
    }
}

// The game's pairs: a vehicle entering pickups, followers meeting, bullets hitting followers,
// a follower reaching a town; and the pairs that must stay silent.
TEST(Trigger, EnterOnceStayEveryStepExitOnSeparationForEveryBodyType) {
    struct Case {
        const char* label;
        Side mover;
        Side still;
        bool reports;
    };
    const Side kinematicSolid{Shape::SolidBox, true, RigidbodyType2D::Kinematic};
    const Side dynamicSolid{Shape::SolidBox, true, RigidbodyType2D::Dynamic};
    const Side staticTrigger{Shape::TriggerBox, false, RigidbodyType2D::Static};
    const Side staticSolid{Shape::SolidBox, false, RigidbodyType2D::Static};
    const Side dynamicCircle{Shape::TriggerCircle, true, RigidbodyType2D::Dynamic};
    const Side kinematicTrigger{Shape::TriggerBox, true, RigidbodyType2D::Kinematic};
    for (const Case& c : {
             Case{"kinematic vehicle into static pickup", kinematicSolid, staticTrigger, true},
             Case{"dynamic vehicle into static pickup", dynamicSolid, staticTrigger, true},
             Case{"follower circles meet", dynamicCircle, dynamicCircle, true},
             Case{"follower circle reaches a static town", dynamicCircle, staticSolid, true},
             Case{"kinematic bullet hits dynamic follower", kinematicTrigger, dynamicSolid, true},
             Case{"kinematic bullet hits kinematic body", kinematicTrigger, kinematicSolid, true},
             Case{"static trigger body against a static trigger collider",
                  Side{Shape::TriggerBox, true, RigidbodyType2D::Static}, staticTrigger, false},
         }) {
        // Declared outside the block that holds the scene, so the recorders' pointer stays valid
        // until the scene and its objects are gone.
        std::vector<Call> journal;
        {
            PhysicsScene scene;
            GameObject* mover = scene.Object("mover", {-3.0f, 0.0f});
            GameObject* still = scene.Object("still", {0.0f, 0.0f});
            for (auto [object, side] : {std::pair{mover, c.mover}, std::pair{still, c.still}}) {
                // The body type is set before the shape is added and before any step, so the
                // simulation first meets the object in its final form.
                if (side.hasBody) PhysicsScene::Body(object, side.type);
                AddShape(object, side.shape);
                Record(object, journal);
            }
            // The mover is driven by velocity if its body can move. A static body has to be placed
            // step by step instead, which is the branch below.
            if (auto* body = mover->GetComponent<Rigidbody2D>();
                body && body->bodyType != RigidbodyType2D::Static) {
                body->SetVelocity({5.0f, 0.0f});
            } else {
                // A static mover travels by its transform, as a tween would move it.
                for (int i = 0; i < 60; ++i) {
                    // Moves 0.1 per step, the same pace as 5 units/s, from -3 to 2.9 and so right
                    // across the other object.
                    mover->transform()->SetPosition({-3.0f + 0.1f * static_cast<float>(i), 0.0f, 0.0f});
                    scene.Steps(1);
                }
            }
            scene.Steps(60);  // 6 units at 5 units/s: from x -3 to +3, through the other
            if (!c.reports) {
                EXPECT_TRUE(journal.empty()) << c.label;
                continue;
            }
            const int moverStays = ExpectEnterStaysExit(journal, "mover");
            const int stillStays = ExpectEnterStaysExit(journal, "still");
            // Both sides belong to the same pair and must have heard it for the same number of
            // steps.
            EXPECT_EQ(moverStays, stillStays) << c.label;
            // Overlap lasts while the centres are less than one unit apart: 2 units at 0.1 per step.
            EXPECT_NEAR(moverStays, 20, 2) << c.label;
            EXPECT_EQ(Only(journal, "mover", "Enter").front().other, "still") << c.label;
        }
    }
}

/// Hears enters and exits only: it leaves OnTriggerStay2D as the engine has it.
class EnterExitCounter : public Behaviour {
public:
    int enters = 0, exits = 0;
    void OnTriggerEnter2D(Collider2D* /*other*/) override { ++enters; }
    void OnTriggerExit2D(Collider2D* /*other*/) override { ++exits; }
};

TEST(Trigger, AListenerBesideBehavioursThatIgnoreStaysHearsEveryStay) {
    std::vector<Call> journal;
    PhysicsScene scene;
    GameObject* mover = scene.Object("mover", {-3.0f, 0.0f});
    GameObject* still = scene.Object("still", {0.0f, 0.0f});
    PhysicsScene::Body(mover, RigidbodyType2D::Kinematic);
    PhysicsScene::Box(mover, {1.0f, 1.0f}, false);
    PhysicsScene::Box(still, {1.0f, 1.0f}, true);
    auto* moverCounter = mover->AddComponent<EnterExitCounter>();
    auto* stillCounter = still->AddComponent<EnterExitCounter>();
    // Added after the counter on the same object, so a search that stopped at the first behaviour,
    // which has no Stay of its own, would leave the journal empty.
    Record(still, journal);  // beside a behaviour that ignores stays, one that listens
    mover->GetComponent<Rigidbody2D>()->SetVelocity({5.0f, 0.0f});
    scene.Steps(60);
    for (const auto* counter : {moverCounter, stillCounter}) {
        EXPECT_EQ(counter->enters, 1);
        EXPECT_EQ(counter->exits, 1);
    }
    // The overlap is 2 units long at 0.1 per step, hence about 20; the margin of 2 covers the
    // steps at either edge.
    EXPECT_NEAR(static_cast<int>(Only(journal, "still", "Stay").size()), 20, 2)
        << "the listener hears every stay";
    ExpectEnterStaysExit(journal, "still");
}

TEST(Trigger, ReceiversAddedOrRemovedWhileOverlappingHearFromTheNextStepOnOrNoMore) {
    std::vector<Call> journal;
    PhysicsScene scene;
    GameObject* zone = scene.Object("zone", {0.0f, 0.0f});
    PhysicsScene::Box(zone, {1.0f, 1.0f}, true);
    // The holder carries the body and its child carries the shape, so the holder hears the pair as
    // the body's object and not as the collider's.
    GameObject* holder = scene.Object("holder", {0.2f, 0.0f});
    PhysicsScene::Body(holder, RigidbodyType2D::Kinematic);
    GameObject* part = scene.Object("part", {0.0f, 0.0f}, holder->transform());
    PhysicsScene::Box(part, {0.5f, 0.5f}, false);
    scene.Steps(3);  // the pair stands, its receivers gathered
    Recorder* onZone = Record(zone, journal);
    Record(holder, journal);  // on the body's object, beside the collider's
    scene.Steps(1);
    const int addedAt = Time::frameCount();
    // Takes effect at the end of the coming frame, so this recorder still hears one more step.
    Object::Destroy(onZone);
    // Three more steps give the holder frames addedAt to addedAt + 3, four in all, while the zone
    // ends at addedAt + 1.
    scene.Steps(3);
    std::vector<int> zoneStays, holderStays;
    // Sorts by receiver and not by phase, so the exact lists below would also show a late Enter
    // for the newcomers or an Exit for the destroyed one.
    for (const Call& call : journal)
        (call.receiver == "zone" ? zoneStays : holderStays).push_back(call.frame);
    EXPECT_EQ(zoneStays, std::vector<int>({addedAt, addedAt + 1})) << "heard once added, until destroyed";
    EXPECT_EQ(holderStays, std::vector<int>({addedAt, addedAt + 1, addedAt + 2, addedAt + 3}));
}

TEST(Trigger, SolidPairsReportNothing) {
    std::vector<Call> journal;
    PhysicsScene scene;
    GameObject* a = scene.Object("a", {-2.0f, 0.0f});
    PhysicsScene::Body(a, RigidbodyType2D::Dynamic, {5.0f, 0.0f});
    PhysicsScene::Box(a, {1.0f, 1.0f}, false);
    Record(a, journal);
    GameObject* b = scene.Object("b", {0.0f, 0.0f});
    PhysicsScene::Body(b, RigidbodyType2D::Dynamic);
    PhysicsScene::Box(b, {1.0f, 1.0f}, false);
    Record(b, journal);
    // The faces are 1 unit apart and a covers 0.1 per step, so contact comes after about 10 steps
    // and leaves 20 for pushing b.
    scene.Steps(30);
    EXPECT_TRUE(journal.empty());
    EXPECT_GT(b->transform()->position().x, 0.5f) << "solid bodies push each other";
}

// A pair ends when either side is destroyed, deactivated or has its collider disabled: the
// surviving side gets one Exit in the next step (other is null once destroyed), the other side
// gets nothing more.
TEST(Trigger, EndingEitherSideSendsOneExitToTheSurvivorOnly) {
    // The first two destroy something, so the survivor's Exit has no other collider to name. The
    // last two leave the collider in existence, and the Exit still names it.
    enum class End { DestroyObject, DestroyCollider, Deactivate, DisableCollider };
    struct Case {
        End end;
        bool endTheTrigger;
        const char* otherInExit;
    };
    for (const Case& c :
         {Case{End::DestroyObject, true, "null"}, Case{End::DestroyObject, false, "null"},
          Case{End::DestroyCollider, true, "null"}, Case{End::DestroyCollider, false, "null"},
          Case{End::Deactivate, true, "pickup"}, Case{End::Deactivate, false, "vehicle"},
          Case{End::DisableCollider, true, "pickup"}, Case{End::DisableCollider, false, "vehicle"}}) {
        std::vector<Call> journal;
        PhysicsScene scene;
        GameObject* vehicle = scene.Object("vehicle", {0.0f, 0.0f});
        PhysicsScene::Body(vehicle, RigidbodyType2D::Kinematic);
        auto* vehicleBox = PhysicsScene::Box(vehicle, {1.0f, 1.0f}, false);
        Record(vehicle, journal);
        GameObject* pickup = scene.Object("pickup", {0.2f, 0.0f});
        auto* pickupBox = PhysicsScene::Box(pickup, {1.0f, 1.0f}, true);
        Record(pickup, journal);
        scene.Steps(3);
        // Confirms that the pair overlaps from the first step on, since an Exit can be expected
        // only from a pair that was standing.
        ASSERT_EQ(Only(journal, "vehicle", "Stay").size(), 3u);

        GameObject* ended = c.endTheTrigger ? pickup : vehicle;
        Collider2D* endedBox = c.endTheTrigger ? static_cast<Collider2D*>(pickupBox) : vehicleBox;
        const std::string survivor = c.endTheTrigger ? "vehicle" : "pickup";
        const std::string gone = c.endTheTrigger ? "pickup" : "vehicle";
        switch (c.end) {
            case End::DestroyObject:
                Object::Destroy(ended);
                break;
            case End::DestroyCollider:
                Object::Destroy(endedBox);
                break;
            case End::Deactivate:
                ended->SetActive(false);
                break;
            case End::DisableCollider:
                endedBox->SetEnabled(false);
                break;
        }
        const bool destroyed = c.end == End::DestroyObject || c.end == End::DestroyCollider;
        // Destruction needs this extra frame, while deactivating and disabling count from the next
        // step without it. After this line all four ways stand at the same point.
        if (destroyed) scene.Steps(1);  // a destroyed collider takes part until its frame ends
        const int endFrame = Time::frameCount();
        // Drops the calls made before the pair ended, including those of the extra step, so the
        // journal should receive just the one Exit.
        journal.clear();
        scene.Steps(3);
        const auto exits = Only(journal, survivor, "Exit");
        ASSERT_EQ(exits.size(), 1u) << survivor;
        EXPECT_EQ(exits.front().other, c.otherInExit);
        // The Exit must come in the very first step after the end, not in a later one of the
        // three.
        EXPECT_EQ(exits.front().frame, endFrame + 1);
        // The single entry is the Exit found above, so any further call to either side would raise
        // the size.
        EXPECT_EQ(journal.size(), 1u) << "no Stay after the end, nothing to " << gone;
    }
}

TEST(Trigger, ChildColliderReportsToItsOwnObjectAndToTheRigidbodyObjectOnce) {
    std::vector<Call> journal;
    PhysicsScene scene;
    GameObject* follower = scene.Object("follower", {0.0f, 0.0f});
    PhysicsScene::Body(follower, RigidbodyType2D::Dynamic);
    PhysicsScene::Box(follower, {0.2f, 0.2f}, false);  // solid body far from the trigger
    Record(follower, journal);
    // Sits at x 2 with a reach of 0.5, to 2.5, and so overlaps the town, which spans 2 to 3. The
    // follower's own box ends at 0.1, which leaves the sensor as the one shape that can touch.
    GameObject* sensor = scene.Object("sensor", {2.0f, 0.0f}, follower->transform());
    PhysicsScene::Circle(sensor, 0.5f, true);
    Record(sensor, journal);
    GameObject* town = scene.Object("town", {2.5f, 0.0f});
    PhysicsScene::Box(town, {1.0f, 1.0f}, false);
    Record(town, journal);

    scene.Steps(1);
    // Frame 2 is the first one after the frame run by PhysicsScene's constructor. The town is told
    // about the sensor, the collider that touched it, and not about the follower that owns the
    // body.
    const std::vector<Call> expected{{"follower", "Enter", "town", 2}, {"sensor", "Enter", "town", 2},
                                     {"town", "Enter", "sensor", 2},   {"follower", "Stay", "town", 2},
                                     {"sensor", "Stay", "town", 2},    {"town", "Stay", "sensor", 2}};
    std::vector<Call> sorted = journal;
    auto byPhaseThenReceiver = [](const Call& a, const Call& b) {
        return a.phase != b.phase ? a.phase < b.phase : a.receiver < b.receiver;
    };
    // Both lists are sorted by the same rule, so the test does not depend on the order in which
    // receivers are called within a step.
    std::sort(sorted.begin(), sorted.end(), byPhaseThenReceiver);
    std::vector<Call> want = expected;
    std::sort(want.begin(), want.end(), byPhaseThenReceiver);
    EXPECT_EQ(sorted, want);

    // The body carries the child: moving the body by velocity takes the child out of the town.
    follower->GetComponent<Rigidbody2D>()->SetVelocity({-10.0f, 0.0f});
    journal.clear();
    // 10 steps of 0.02 s at -10 units/s move the follower by -2, so the sensor goes from x 2 to 0
    // and leaves the town on the way.
    scene.Steps(10);
    EXPECT_EQ(Only(journal, "follower", "Exit").size(), 1u);
    EXPECT_EQ(Only(journal, "sensor", "Exit").size(), 1u);
    EXPECT_NEAR(sensor->transform()->position().x, 0.0f, 1e-3f);
}

/// A pickup: on the vehicle's entry it hides itself; anything without the tag is ignored.
class Pickup : public Behaviour {
public:
    int taken = 0;
    int stays = 0;
    void OnTriggerEnter2D(Collider2D* other) override {
        if (!other->CompareTag("Player")) return;
        ++taken;
        // Hides the object in the middle of the step's reporting. The Stay that would follow in
        // the same step must then be left out, which the test checks through stays.
        gameObject()->SetActive(false);
    }
    void OnTriggerStay2D(Collider2D*) override { ++stays; }
};

/// A bullet that destroys itself on its first hit, as a single-shot bullet does.
class Bullet : public Behaviour {
public:
    std::vector<std::string>* hits = nullptr;
    void OnTriggerEnter2D(Collider2D* other) override {
        hits->push_back(other->name());
        // Does not take effect until the frame ends, so a second target touched in the same step
        // is still added to hits.
        Object::Destroy(gameObject());
    }
};

TEST(Trigger, CallbacksMayDeactivateOrDestroyTheirObjects) {
    std::vector<Call> journal;
    std::vector<std::string> hits;
    PhysicsScene scene;
    GameObject* vehicle = scene.Object("vehicle", {-2.0f, 0.0f});
    // Pickup looks for this tag; the stranger is left without it and so passes through the other
    // pickup without hiding it.
    vehicle->tag = "Player";
    PhysicsScene::Body(vehicle, RigidbodyType2D::Kinematic, {10.0f, 0.0f});
    PhysicsScene::Box(vehicle, {1.0f, 1.0f}, false);
    Record(vehicle, journal);
    GameObject* stranger = scene.Object("stranger", {-2.0f, 3.0f});
    PhysicsScene::Body(stranger, RigidbodyType2D::Kinematic, {10.0f, 0.0f});
    PhysicsScene::Box(stranger, {1.0f, 1.0f}, false);
    auto* pickup = scene.Object("pickup", {0.0f, 0.0f})->AddComponent<Pickup>();
    PhysicsScene::Box(pickup->gameObject(), {1.0f, 1.0f}, true);
    auto* ignoring = scene.Object("other pickup", {0.0f, 3.0f})->AddComponent<Pickup>();
    PhysicsScene::Box(ignoring->gameObject(), {1.0f, 1.0f}, true);

    // Two followers side by side in one bullet's path; both are touched in the same step.
    for (float y : {-3.2f, -2.8f}) {
        // The two boxes are 0.3 high and span y -3.35 to -3.05 and -2.95 to -2.65, so they do not
        // touch each other, and the bullet's box, -3.5 to -2.5, covers both.
        GameObject* follower = scene.Object("follower", {0.0f, y});
        PhysicsScene::Body(follower, RigidbodyType2D::Dynamic);
        PhysicsScene::Box(follower, {1.0f, 0.3f}, false);
    }
    GameObject* shot = scene.Object("bullet", {-3.0f, -3.0f});
    PhysicsScene::Body(shot, RigidbodyType2D::Kinematic, {10.0f, 0.0f});
    PhysicsScene::Box(shot, {1.0f, 1.0f}, true);
    shot->AddComponent<Bullet>()->hits = &hits;
    // A raw pointer could not be checked after the bullet is destroyed; the Ref reads as null
    // then.
    Ref<GameObject> shotRef = shot;

    // At 0.2 units per step, 30 steps cover 6 units. The vehicle goes from -2 to 4, far enough to
    // enter and leave the pickup at 0.
    scene.Steps(30);
    EXPECT_EQ(pickup->taken, 1);
    EXPECT_FALSE(pickup->gameObject()->activeSelf());
    EXPECT_EQ(pickup->stays, 0) << "the Stay of the entry step is dropped once the pickup is hidden";
    EXPECT_EQ(Only(journal, "vehicle", "Enter").size(), 1u);
    EXPECT_EQ(Only(journal, "vehicle", "Exit").size(), 1u) << "the hidden pickup leaves the vehicle";
    EXPECT_EQ(ignoring->taken, 0);
    EXPECT_GT(ignoring->stays, 0) << "the stranger did pass through it";
    EXPECT_EQ(hits, (std::vector<std::string>{"follower", "follower"}))
        << "destroy waits for the frame's end";
    EXPECT_EQ(shotRef.get(), nullptr);
}

TEST(Trigger, ACallbackMayLoadASceneThatFreesTheOtherReceivers) {
    struct Door : Behaviour {
        // Loads at once, while the step's callbacks are still being handed out, so the objects of
        // the current scene can vanish between two receivers.
        void OnTriggerEnter2D(Collider2D*) override { SceneManager::LoadScene(0); }
    };
    std::vector<Call> journal;
    PhysicsScene scene;
    // The next scene builds nothing, so the roots left in the scene realm at the end must be none.
    SceneManager::AddScene(0, "next", [] {});
    GameObject* walker = scene.Object("walker", {-2.0f, 0.0f});
    PhysicsScene::Body(walker, RigidbodyType2D::Kinematic, {10.0f, 0.0f});
    PhysicsScene::Box(walker, {1.0f, 1.0f}, false);
    GameObject* door = scene.Object("door", {0.0f, 0.0f});
    // Added before the recorder, so the Door is called first and the recorder's turn comes after
    // the load. The empty journal depends on this order.
    door->AddComponent<Door>();
    Record(door, journal);
    PhysicsScene::Box(door, {1.0f, 1.0f}, true);
    // 20 steps at 0.2 units are enough: the walker has only 1 unit to go before the boxes meet.
    scene.Steps(20);
    EXPECT_TRUE(journal.empty()) << "the recorder was freed with the scene before its turn";
    EXPECT_TRUE(scene.runtime.world().Roots(Realm::Scene).empty());
}

TEST(Trigger, InactiveObjectsTakePartInNothingUntilActivated) {
    std::vector<Call> journal;
    PhysicsScene scene;
    GameObject* follower = scene.Object("follower", {0.0f, 0.0f});
    PhysicsScene::Body(follower, RigidbodyType2D::Dynamic);
    PhysicsScene::Circle(follower, 0.5f, true);
    Record(follower, journal);
    GameObject* hidden = scene.Object("hidden", {0.3f, 0.0f});
    hidden->SetActive(false);
    PhysicsScene::Box(hidden, {1.0f, 1.0f}, false);
    GameObject* resting = scene.Object("resting", {0.0f, 0.3f});
    // The object is active but its body is switched off, a second way of staying out. Its box
    // overlaps the follower's circle, so a collider still at work would show in the journal.
    PhysicsScene::Body(resting, RigidbodyType2D::Dynamic)->SetEnabled(false);
    PhysicsScene::Box(resting, {1.0f, 1.0f}, false);

    scene.Steps(3);
    EXPECT_TRUE(journal.empty());
    hidden->SetActive(true);
    scene.Steps(1);
    // Frame 5 is the constructor's frame, the three silent ones and the one after activation. The
    // list has a single entry, so the resting object is still not reported.
    EXPECT_EQ(Only(journal, "follower", "Enter"), (std::vector<Call>{{"follower", "Enter", "hidden", 5}}));
}

/// A dynamic 1 x 1 solid box named "follower" whose trigger callbacks go into the journal.
void RecordedFollower(PhysicsScene& scene, glm::vec2 position, std::vector<Call>& journal) {
    GameObject* follower = scene.Object("follower", position);
    PhysicsScene::Body(follower, RigidbodyType2D::Dynamic);
    PhysicsScene::Box(follower, {1.0f, 1.0f}, false);
    Record(follower, journal);
}

TEST(Trigger, TurnedBoxesMeetWhereTheirShapesDoNotWhereTheirBoundingBoxesDo) {
    // A shot's box turned 45 degrees beside the upper right corner of a follower's box (both 1 x 1
    // at the origin): the turned box's lower left edge lies on x + y = 2c - 0.707 for centre (c, c).
    struct Case {
        glm::vec2 centre;
        bool meets;
        const char* why;
    };
    // The half diagonal of the turned box is 0.707. For the two cases on the x axis the tip lies
    // at 1.2 - 0.707 = 0.493, just inside the follower's side at 0.5, or at 1.3 - 0.707 = 0.593,
    // outside it.
    for (const Case& c :
         {Case{{1.2f, 1.2f}, false, "bounding boxes overlap, the edge is 0.49 off the corner"},
          Case{{0.9f, 0.9f}, false, "0.066 off the corner: more than both skins"},
          Case{{0.866f, 0.866f}, true, "0.018 off the corner: within both skins"},
          Case{{0.85f, 0.85f}, true, "the corner is inside the edge"},
          Case{{1.2f, 0.0f}, true, "a tip in the right side"},
          Case{{1.3f, 0.0f}, false, "a tip beyond the right side"}}) {
        std::vector<Call> journal;
        PhysicsScene scene;
        RecordedFollower(scene, {0.0f, 0.0f}, journal);
        GameObject* shot = scene.Object("shot", c.centre);
        shot->transform()->SetEulerAngles({0.0f, 0.0f, 45.0f});
        PhysicsScene::Body(shot, RigidbodyType2D::Kinematic);
        PhysicsScene::Box(shot, {1.0f, 1.0f}, true);
        scene.Steps(1);
        // The boxes do not move towards each other, so this single step already decides whether
        // the shapes count as touching.
        EXPECT_EQ(Only(journal, "follower", "Enter").size(), c.meets ? 1u : 0u) << c.why;
    }
}

TEST(Trigger, StaticTriggerMovedInCodeFollowsItsTransform) {
    std::vector<Call> journal;
    PhysicsScene scene;
    RecordedFollower(scene, {5.0f, 5.0f}, journal);
    GameObject* strike = scene.Object("strike", {0.0f, 0.0f});
    PhysicsScene::Circle(strike, 0.5f, true);
    scene.Steps(2);
    EXPECT_TRUE(journal.empty());
    // The circle now reaches from y 5 to 6 and the follower's top is at 5.5, so they overlap. The
    // strike has no body, so its collider has to pick up the new place from the transform.
    strike->transform()->SetPosition({5.0f, 5.5f, 0.0f});
    scene.Steps(1);
    EXPECT_EQ(Only(journal, "follower", "Enter").size(), 1u);
}

TEST(Trigger, TwoStillBodiesAreTestedAgainOnceEitherIsPlacedReshapedOrRetyped) {
    std::vector<Call> journal;
    PhysicsScene scene;
    GameObject* held = scene.Object("held", {0.0f, 0.0f});
    Rigidbody2D* body = PhysicsScene::Body(held, RigidbodyType2D::Kinematic);  // moves only when placed
    PhysicsScene::Box(held, {1.0f, 1.0f}, false);
    Record(held, journal);
    // The zone spans x 0.2 to 1.2 and the held box ends at 0.5, so they overlap without a move by
    // either.
    GameObject* zone = scene.Object("zone", {0.7f, 0.0f});
    BoxCollider2D* area = PhysicsScene::Box(zone, {1.0f, 1.0f}, true);
    // Returns the Enter and Exit calls since the last use and empties the journal, so each check
    // sees just the effect of the change before it.
    const auto phases = [&journal] {
        std::vector<std::string> out;
        for (const Call& call : journal)
            if (call.phase != "Stay") out.push_back(call.phase);
        journal.clear();
        return out;
    };
    // Nothing here has a velocity, so without a change the pair keeps its state. Running two steps
    // also shows that a change is reported once and not again in the second step.
    scene.Steps(2);
    EXPECT_EQ(phases(), std::vector<std::string>({"Enter"}));
    held->transform()->SetPosition({3.0f, 0.0f, 0.0f});  // the body, placed away
    scene.Steps(2);
    EXPECT_EQ(phases(), std::vector<std::string>({"Exit"}));
    held->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    scene.Steps(2);
    EXPECT_EQ(phases(), std::vector<std::string>({"Enter"}));
    // At x 0.7 the zone now spans 0.65 to 0.75 and no longer reaches the held box's side at 0.5.
    area->size = {0.1f, 0.1f};  // the trigger, shrunk off it where it stands
    scene.Steps(2);
    EXPECT_EQ(phases(), std::vector<std::string>({"Exit"}));
    zone->transform()->SetPosition({0.0f, 0.0f, 0.0f});  // and placed back onto it
    scene.Steps(2);
    EXPECT_EQ(phases(), std::vector<std::string>({"Enter"}));
    // Neither side moves here; the change of type alone has to end the pair.
    body->bodyType = RigidbodyType2D::Static;  // two static sides never meet
    scene.Steps(2);
    EXPECT_EQ(phases(), std::vector<std::string>({"Exit"}));
    body->bodyType = RigidbodyType2D::Kinematic;  // and meet again once one of them is not
    scene.Steps(2);
    EXPECT_EQ(phases(), std::vector<std::string>({"Enter"}));
}

TEST(Trigger, TemplatesNeverTakePartAndTheirClonesDo) {
    std::vector<Call> journal;
    PhysicsScene scene;
    GameObject* town = scene.Object("town", {0.0f, 0.0f});
    PhysicsScene::Box(town, {1.0f, 1.0f}, false);
    Record(town, journal);
    GameObject* prefab = GameObject::CreateTemplate("bullet");
    PhysicsScene::Body(prefab, RigidbodyType2D::Kinematic, {1.0f, 0.0f});
    PhysicsScene::Circle(prefab, 0.5f, true);
    // Position alone does not explain the silence: the template rests at the origin, on top of the
    // town, where the clone is reported below.
    scene.Steps(2);
    EXPECT_TRUE(journal.empty());

    GameObject* clone = Object::Instantiate(prefab);
    scene.Steps(1);
    // Frame 4 follows the constructor's frame and the two silent ones. The clone is reported under
    // the template's name.
    EXPECT_EQ(Only(journal, "town", "Enter"), (std::vector<Call>{{"town", "Enter", "bullet", 4}}));
    EXPECT_EQ(clone->GetComponent<Rigidbody2D>()->velocity(), glm::vec2(0.0f)) << "velocity is runtime state";
    EXPECT_EQ(prefab->transform()->position(), glm::vec3(0.0f));
}

}  // namespace
