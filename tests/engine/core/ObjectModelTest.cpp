/*
 * Exercises the object tree: lifetime, lifecycle calls, lookup, cloning and transforms. Objects
 * are created in the world of a Runtime, which each test makes first, and work that waits for a
 * frame, such as Start and the end of a destroyed object, happens in Step. Lifecycle order is read
 * from a journal of strings written by probes, while cloning is checked by comparing the
 * references held in the copy with those in its source. Templates act as inert sources: they are
 * not awoken and not found, but their clones are live at once.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "tests/support/LogCapture.h"

using namespace Engine;

namespace {

/// Records its lifecycle calls into a shared journal.
class Probe : public Behaviour {
public:
    // Not owned, and null drops the notes. A probe added to an active object runs Awake and
    // OnEnable inside AddComponent, before a test can set this pointer, so those two go
    // unrecorded.
    std::vector<std::string>* journal = nullptr;
    std::string label;
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    // Joins label and step into entries such as "leaf:Start", so several probes can share one
    // journal and still be told apart.
    void Note(const char* step) {
        if (journal) journal->push_back(label + ":" + step);
    }
};

/// Holds references, some into its own tree and some outside it.
class Holder : public Behaviour {
public:
    Ref<GameObject> child;
    Ref<Probe> probe;
    Ref<GameObject> outside;
    // References inside a container have to be remapped one by one, which the single fields above
    // would not show.
    std::vector<Ref<Transform>> list;
};

// A component with one plain number, used to tell apart which objects a lookup returned or how
// many there are.
struct Marker : Component {
    int value = 0;
};

TEST(Ref, ReadsAliveWhileDestroyIsPendingAndNullAfterTheFrame) {
    Runtime runtime;
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    Ref<GameObject> ref = child;

    // Destroy merely marks the object, so the reference and the parent's child list stay as they
    // were until Step ends the frame.
    Object::Destroy(child);
    EXPECT_EQ(ref.get(), child);
    EXPECT_EQ(parent->transform()->childCount(), 1) << "still a child until the end of the frame";
    runtime.Step();
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_EQ(parent->transform()->childCount(), 0);
    // Reading through a reference whose object is gone throws instead of touching freed memory.
    EXPECT_THROW((void)ref->name, MissingReferenceError);
}

TEST(GameObject, DestroyTakesEverythingBelowWithDisableThenDestroy) {
    std::vector<std::string> journal;  // outlives the runtime, whose shutdown still reports
    Runtime runtime;
    GameObject* root = GameObject::Create("root");
    GameObject* leaf = GameObject::Create("leaf", root->transform());
    auto* probe = leaf->AddComponent<Probe>();
    probe->journal = &journal;
    probe->label = "leaf";
    Ref<Probe> ref = probe;
    journal.clear();

    // Only the root is destroyed, two objects are named, and the probe sits on the lower one, so
    // its entries prove that the call reached down.
    Object::Destroy(root);
    runtime.Step();
    EXPECT_EQ(ref.get(), nullptr);
    // Start comes first because the probe had not yet seen a frame, and a pending destroy does not
    // keep it from starting in the one that follows.
    EXPECT_EQ(journal, (std::vector<std::string>{"leaf:Start", "leaf:OnDisable", "leaf:OnDestroy"}));
}

TEST(GameObject, GetComponentsInChildrenSkipsInactiveBranchesInHierarchyOrder) {
    Runtime runtime;
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", a->transform());
    GameObject* c = GameObject::Create("c", b->transform());
    GameObject* hidden = GameObject::Create("hidden", a->transform());
    GameObject* below = GameObject::Create("below", hidden->transform());
    GameObject* d = GameObject::Create("d", a->transform());
    // Each marker stores the first letter of its object's name, so the visited order can be read
    // as a word.
    for (GameObject* o : {a, b, c, hidden, below, d}) o->AddComponent<Marker>()->value = o->name[0];
    hidden->SetActive(false);

    std::string order;
    for (Marker* m : a->GetComponentsInChildren<Marker>()) order += static_cast<char>(m->value);
    EXPECT_EQ(order, "abcd");

    order.clear();
    for (Marker* m : a->GetComponentsInChildren<Marker>(true)) order += static_cast<char>(m->value);
    // Depth first, with parents before children and siblings in order of creation: a, b, c,
    // hidden, below, d. The second b is "below".
    EXPECT_EQ(order, "abchbd");
    // The search starts at the object itself, and here that object is inactive, so neither it nor
    // its child counts.
    EXPECT_EQ(hidden->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(a->GetComponentInChildren<Marker>()->value, 'a');
}

TEST(GameObject, FindSeesOnlyActiveObjects) {
    Runtime runtime;
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* hud = GameObject::Create("GameUI", canvas->transform());
    EXPECT_EQ(GameObject::Find("GameUI"), hud);
    EXPECT_EQ(canvas->transform()->Find("GameUI"), hud->transform());
    // The child's own active flag is untouched; it drops out of the global search because its
    // parent is inactive.
    canvas->SetActive(false);
    EXPECT_EQ(GameObject::Find("GameUI"), nullptr);
    EXPECT_EQ(canvas->transform()->Find("GameUI"), hud->transform())
        << "a child lookup sees inactive children";
    GameObject* templ = GameObject::CreateTemplate("Template");
    (void)templ;
    EXPECT_EQ(GameObject::Find("Template"), nullptr) << "templates are outside every scene";
}

TEST(Lifecycle, AwakeOnFirstActivationAndEnableDisableOnToggles) {
    std::vector<std::string> journal;  // outlives the runtime, whose shutdown still reports
    Runtime runtime;
    GameObject* object = GameObject::Create("o");
    // Deactivated before the probe is added, which holds Awake back until the journal and label
    // are set.
    object->SetActive(false);
    auto* probe = object->AddComponent<Probe>();
    probe->journal = &journal;
    probe->label = "p";
    EXPECT_TRUE(journal.empty()) << "an inactive object is not awoken";

    object->SetActive(true);
    runtime.Step();
    // The object goes off first, giving OnDisable. Disabling the probe while its object is
    // inactive, and then activating the object while the probe is disabled, call nothing. The last
    // line makes both conditions true again, giving OnEnable without a second Awake or Start.
    object->SetActive(false);
    probe->SetEnabled(false);
    object->SetActive(true);
    probe->SetEnabled(true);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"p:Awake", "p:OnEnable", "p:Start", "p:OnDisable", "p:OnEnable"}));
}

TEST(Instantiate, RemapsReferencesInsideTheCloneAndKeepsThoseOutside) {
    Runtime runtime;
    GameObject* outside = GameObject::Create("outside");
    GameObject* templ = GameObject::CreateTemplate("Card");
    GameObject* child = GameObject::Create("Icon", templ->transform());
    auto* probe = child->AddComponent<Probe>();
    auto* holder = templ->AddComponent<Holder>();
    holder->child = child;
    holder->probe = probe;
    holder->outside = outside;
    // One entry points into the template's tree and one out of it, so the list needs a decision
    // for each element.
    holder->list = {child->transform(), outside->transform()};

    GameObject* parent = GameObject::Create("parent");
    // Passing a component clones its whole object with the children and returns the matching
    // component of the copy.
    auto* clone = Object::Instantiate(holder, parent->transform());
    ASSERT_NE(clone, nullptr);
    ASSERT_NE(clone, holder);
    // Looked up through the clone's own tree, so the comparisons below do not depend on the
    // references they test.
    GameObject* cloneChild = clone->transform()->Find("Icon")->gameObject();
    EXPECT_EQ(clone->child.get(), cloneChild);
    EXPECT_EQ(clone->probe.get(), cloneChild->GetComponent<Probe>());
    EXPECT_EQ(clone->outside.get(), outside);
    EXPECT_EQ(clone->list[0].get(), cloneChild->transform());
    EXPECT_EQ(clone->list[1].get(), outside->transform());
    EXPECT_EQ(clone->transform()->parent(), parent->transform());
    EXPECT_EQ(holder->child.get(), child) << "the template keeps its own references";
}

TEST(Instantiate, AwakeRunsDuringTheCallAfterTheWholeTreeExists) {
    std::vector<std::string> journal;  // outlives the runtime, whose shutdown still reports
    Runtime runtime;
    GameObject* templ = GameObject::CreateTemplate("T");
    GameObject* hidden = GameObject::Create("hidden", templ->transform());
    hidden->SetActive(false);
    for (GameObject* o : {templ, hidden}) {
        auto* p = o->AddComponent<Probe>();
        // Plain fields are copied with the component, so the clone's probes write into this same
        // journal under the same labels.
        p->journal = &journal;
        p->label = o->name;
    }
    EXPECT_TRUE(journal.empty()) << "templates are never awoken";

    GameObject* clone = Object::Instantiate(templ);
    // The hidden child's probe is absent here, as its copy is inactive too; it wakes when its
    // object is activated below.
    EXPECT_EQ(journal, (std::vector<std::string>{"T:Awake", "T:OnEnable"}));
    clone->transform()->Find("hidden")->gameObject()->SetActive(true);
    EXPECT_EQ(journal.back(), "hidden:OnEnable");
    runtime.Step();
    // Awake and OnEnable from both probes make four entries, and a Start from each in the first
    // frame makes six.
    EXPECT_EQ(journal.size(), 6u);  // both started
}

TEST(Instantiate, RuntimeStateIsNotCopied) {
    Runtime runtime;
    struct WithEvent : Behaviour {
        Event<> clicked;
        int fired = 0;
    };
    GameObject* live = GameObject::Create("live");
    auto* source = live->AddComponent<WithEvent>();
    // The listener holds a pointer to the source, so a copied listener would raise the source's
    // count when the copy's event is invoked.
    source->clicked.AddListener([source] { ++source->fired; });
    auto* copy = Object::Instantiate(source);
    copy->clicked.Invoke();
    EXPECT_EQ(source->fired, 0);
    EXPECT_EQ(copy->clicked.Count(), 0u);
}

TEST(Transform, SetParentKeepsWorldPositionWhenAsked) {
    Runtime runtime;
    GameObject* a = GameObject::Create("a");
    a->transform()->SetPosition({2, 3, 0});
    a->transform()->SetLocalScale({2, 2, 1});
    GameObject* b = GameObject::Create("b");
    b->transform()->SetPosition({5, 5, 0});

    // Keeping the world position means solving for a local one: (5 - 2) / 2 = 1.5, from the
    // parent's position 2 and scale 2.
    b->transform()->SetParent(a->transform(), true);
    EXPECT_NEAR(b->transform()->position().x, 5.0f, 1e-5f);
    EXPECT_NEAR(b->transform()->localPosition().x, 1.5f, 1e-5f);

    // Without keeping the world position the local 1.5 stays as it is and, with no parent, becomes
    // the world value.
    b->transform()->SetParent(nullptr, false);
    EXPECT_NEAR(b->transform()->position().x, 1.5f, 1e-5f);
}

TEST(Transform, AKeptWorldMatrixAndPositionFollowEveryChangeAboveIt) {
    Runtime runtime;
    GameObject* parent = GameObject::Create("parent");
    GameObject* other = GameObject::Create("other");
    other->transform()->SetPosition({100.0f, 0.0f, 0.0f});
    GameObject* child = GameObject::Create("child", parent->transform());
    child->transform()->SetLocalPosition({1.0f, 0.0f, 0.0f});
    // glm matrices are indexed by column, so [3][0] is the x part of the translation.
    const auto worldX = [child] { return child->transform()->localToWorldMatrix()[3][0]; };
    EXPECT_FLOAT_EQ(worldX(), 1.0f);
    struct Step {
        const char* change;
        std::function<void()> apply;
        float expectedX;
    };
    // The steps build on each other and must stay in this order: 10 + 1 = 11, then 10 + 2 * 1 =
    // 12, then 10 + 2 * 3 = 16, then 100 + 3 = 103, and at last the bare local 3.
    const Step steps[] = {
        {"the parent moves",
         [&] {
             parent->transform()->SetPosition({10.0f, 0.0f, 0.0f});
         },
         11.0f},
        {"the parent scales",
         [&] {
             parent->transform()->SetLocalScale({2.0f, 2.0f, 1.0f});
         },
         12.0f},
        {"the child moves",
         [&] {
             child->transform()->SetLocalPosition({3.0f, 0.0f, 0.0f});
         },
         16.0f},
        {"the child changes parent", [&] { child->transform()->SetParent(other->transform(), false); },
         103.0f},
        {"the child goes to the top level", [&] { child->transform()->SetParent(nullptr, false); }, 3.0f},
    };
    for (const Step& step : steps) {
        (void)worldX();  // kept from before the change
        (void)child->transform()->position();
        // The reads just before give the transform a chance to keep its values, so a change that
        // fails to drop them shows up as the old number.
        step.apply();
        EXPECT_FLOAT_EQ(worldX(), step.expectedX) << step.change;
        EXPECT_FLOAT_EQ(child->transform()->position().x, step.expectedX) << step.change;
    }
    // The source stands at 3 with its matrix already read, so a clone that took over the kept
    // matrix would read 3 instead of 100 + 3.
    GameObject* clone = Object::Instantiate(child, other->transform(), false);
    EXPECT_FLOAT_EQ(clone->transform()->localToWorldMatrix()[3][0], 103.0f) << "a clone's matrix is its own";
    EXPECT_FLOAT_EQ(clone->transform()->position().x, 103.0f) << "a clone's position is its own";
}

TEST(Transform, TheChangeCountMovesOnEveryChangeAndStandsStillOnReads) {
    Runtime runtime;
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    struct Case {
        const char* change;
        std::function<void()> apply;
        bool moves;
    };
    // The cases run in order on the same two objects. The destroy comes last, because the child's
    // pointer must not be used once the frame has ended.
    const Case cases[] = {
        {"reads only",
         [&] {
             (void)child->transform()->position();
             (void)child->transform()->localToWorldMatrix();
         },
         false},
        {"a move above",
         [&] {
             parent->transform()->SetPosition({1.0f, 0.0f, 0.0f});
         },
         true},
        {"a scale",
         [&] {
             child->transform()->SetLocalScale({2.0f, 2.0f, 1.0f});
         },
         true},
        {"a new parent", [&] { child->transform()->SetParent(nullptr, true); }, true},
        {"a clone", [&] { (void)Object::Instantiate(child, parent->transform(), false); }, true},
        {"a destroy while pending", [&] { Object::Destroy(child); }, false},
        {"the destroy at the end of the frame", [&] { runtime.Step(); }, true},
    };
    for (const Case& c : cases) {
        const std::uint64_t before = Transform::changeCount();
        c.apply();
        // Compares only for a difference, since one change may move the count by more than one.
        EXPECT_EQ(Transform::changeCount() != before, c.moves) << c.change;
    }
}

TEST(Transform, EulerHelpersRoundTripInDegrees) {
    Runtime runtime;
    GameObject* a = GameObject::Create("a");
    a->transform()->SetLocalEulerAngles({0, 0, 90});
    EXPECT_NEAR(a->transform()->localEulerAngles().z, 90.0f, 1e-3f);
    a->transform()->SetLocalEulerAngles({0, 0, -30});
    // Angles read back from 0 upwards, so -30 returns as 360 - 30 = 330.
    EXPECT_NEAR(a->transform()->localEulerAngles().z, 330.0f, 1e-3f);
    GameObject* child = GameObject::Create("c", a->transform());
    child->transform()->SetLocalPosition({1, 0, 0});
    const glm::vec3 world = child->transform()->position();
    // The child's local (1, 0, 0) is turned by the parent's -30 degrees, to about (0.866, -0.5).
    EXPECT_NEAR(world.x, std::cos(glm::radians(-30.0f)), 1e-5f);
    EXPECT_NEAR(world.y, std::sin(glm::radians(-30.0f)), 1e-5f);
}

TEST(Lifecycle, AnExceptionInUpdateIsLoggedAndTheFrameGoesOn) {
    Runtime runtime;
    struct Thrower : Behaviour {
        void Update() override { throw std::runtime_error("boom"); }
    };
    struct Counter : Behaviour {
        int updates = 0;
        void Update() override { ++updates; }
    };
    // The thrower is created before the counter, so an exception that broke off the frame's
    // updates could leave the counter short.
    GameObject::Create("t")->AddComponent<Thrower>();
    auto* counter = GameObject::Create("c")->AddComponent<Counter>();
    LogCapture log;
    runtime.StepFrames(2);
    EXPECT_EQ(counter->updates, 2);
    // The behaviour stays in use after it throws, so two frames give two lines; the message names
    // its object, "t".
    ASSERT_EQ(log.Errors().size(), 2u);
    EXPECT_EQ(log.Errors()[0], "Update of t failed: boom");
}

TEST(Lifecycle, EachStepReachesEveryBehaviourThatOverridesItWhateverItLeavesOut) {
    Runtime runtime;
    struct Counts {
        int updates = 0, fixed = 0, lates = 0;
    };
    // Overrides all three steps and serves as the reference for the behaviours below, which
    // override one each.
    struct All : Behaviour {
        Counts counts;
        void Update() override { ++counts.updates; }
        void FixedUpdate() override { ++counts.fixed; }
        void LateUpdate() override { ++counts.lates; }
    };
    struct OnlyUpdate : Behaviour {
        Counts counts;
        void Update() override { ++counts.updates; }
    };
    struct OnlyFixed : Behaviour {
        Counts counts;
        void FixedUpdate() override { ++counts.fixed; }
    };
    struct OnlyLate : Behaviour {
        Counts counts;
        void LateUpdate() override { ++counts.lates; }
    };
    const auto* onlyLate = GameObject::Create("late")->AddComponent<OnlyLate>();
    const auto* onlyFixed = GameObject::Create("fixed")->AddComponent<OnlyFixed>();
    const auto* onlyUpdate = GameObject::Create("update")->AddComponent<OnlyUpdate>();
    const auto* all = GameObject::Create("all")->AddComponent<All>();
    runtime.StepFrames(10);
    EXPECT_EQ(all->counts.updates, 10);
    EXPECT_EQ(all->counts.lates, 10);
    // Fixed updates follow their own clock and need not match the 10 frames, so their number is
    // checked just for being above zero and for being equal in both behaviours.
    EXPECT_GT(all->counts.fixed, 0);
    EXPECT_EQ(onlyUpdate->counts.updates, 10);
    EXPECT_EQ(onlyFixed->counts.fixed, all->counts.fixed);
    EXPECT_EQ(onlyLate->counts.lates, 10);
}

TEST(Lifecycle, OnAfterDeserializeMayAddComponents) {
    Runtime runtime;
    struct Completer : Behaviour {
        void OnAfterDeserialize() override {
            // Adds to the object's own components from inside the callback, which cloning must
            // survive while it is still finishing the copy.
            for (int i = 0; i < 4; ++i) gameObject()->AddComponent<Marker>()->value = i;
        }
    };
    GameObject* templ = GameObject::CreateTemplate("templ");
    templ->AddComponent<Completer>();
    templ->AddComponent<Marker>()->value = 9;
    GameObject* clone = Object::Instantiate(templ);
    // One marker copied from the template and four added by the callback. Had the callback also
    // run on the template, its extra markers would be copied and the number would be higher.
    EXPECT_EQ(clone->GetComponents<Marker>().size(), 5u);
    EXPECT_TRUE(clone->GetComponent<Completer>()->isActiveAndEnabled());
}

}  // namespace
