/*
 * Drives SceneManager through a real Runtime and checks the order in which a load builds objects,
 * wakes them, notifies the sceneLoaded listeners and starts them. Builders registered with
 * AddScene create the objects, and Step components write their calls into the fixture's log
 * through a file-wide pointer, so a whole load is compared as one list of strings. SetUp must run
 * before a Step wakes, because it aims that pointer and clears the static Keeper.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "tests/support/LogCapture.h"

using namespace Engine;

namespace {

std::vector<std::string>* journal = nullptr;

struct Step : Behaviour {
    std::string label;
    // Reads the label that the builder assigns after AddComponent has returned. The expected
    // "road.Awake" therefore depends on waking being held back until the builder is done.
    void Awake() override { journal->push_back(label + ".Awake"); }
    void Start() override { journal->push_back(label + ".Start"); }
};

/// A root that keeps itself across loads; a second copy brought by a reload destroys itself.
struct Keeper : Behaviour {
    static inline Keeper* instance = nullptr;
    void Awake() override {
        // The first copy stays the instance. Returning here keeps the duplicate from taking over
        // the pointer or being marked to survive loads itself.
        if (instance) {
            Destroy(gameObject());
            return;
        }
        instance = this;
        SceneManager::DontDestroyOnLoad(gameObject());
    }
};

struct SceneManagerTest : ::testing::Test {
    // Declared before the runtime, so it is destroyed after it and stays valid while the runtime
    // tears down its objects.
    std::vector<std::string> log;
    Runtime runtime;
    void SetUp() override {
        journal = &log;
        // The static outlives a test's runtime; a pointer left by an earlier test would make the
        // first Keeper destroy itself as a duplicate.
        Keeper::instance = nullptr;
        SceneManager::AddScene(0, "Main", [] {
            GameObject* root = GameObject::Create("Root");
            root->AddComponent<Keeper>();
            GameObject::Create("Child", root->transform())->AddComponent<Step>()->label = "child";
        });
        SceneManager::AddScene(1, "Road",
                               [] { GameObject::Create("Road")->AddComponent<Step>()->label = "road"; });
    }
};

TEST_F(SceneManagerTest, AwakeThenSceneLoadedThenStart) {
    SceneManager::sceneLoaded.Subscribe(nullptr, [this](Scene scene, LoadSceneMode) {
        log.push_back("loaded " + std::to_string(scene.buildIndex));
    });
    SceneManager::LoadScene(1);
    runtime.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"road.Awake", "loaded 1", "road.Start"}));
}

TEST_F(SceneManagerTest, AFailingSceneLoadedListenerIsLoggedAndTheListenersAfterItStillRun) {
    LogCapture errors;
    SceneManager::sceneLoaded.AddListener(
        [](Scene, LoadSceneMode) { throw std::runtime_error("no canvas"); });
    SceneManager::sceneLoaded.AddListener(
        [this](Scene scene, LoadSceneMode) { log.push_back("loaded " + std::to_string(scene.buildIndex)); });
    SceneManager::LoadScene(1);
    runtime.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"road.Awake", "loaded 1", "road.Start"}));
    EXPECT_EQ(errors.Errors(), std::vector<std::string>{"sceneLoaded handler failed: no canvas"});
}

TEST_F(SceneManagerTest, ProgressHoldsAtNineTenthsUntilActivationIsAllowed) {
    SceneManager::LoadScene(0);
    auto operation = SceneManager::LoadSceneAsync(1);
    ASSERT_TRUE(operation);
    // Set before a frame has run, so the load cannot activate ahead of the checks below.
    operation->allowSceneActivation = false;
    runtime.StepFrames(10);
    EXPECT_FLOAT_EQ(operation->progress(), 0.9f);
    EXPECT_FALSE(operation->isDone());
    EXPECT_NE(GameObject::Find("Child"), nullptr) << "the current scene keeps running";
    operation->allowSceneActivation = true;
    runtime.Step();
    EXPECT_TRUE(operation->isDone());
    EXPECT_FLOAT_EQ(operation->progress(), 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
    EXPECT_NE(GameObject::Find("Road"), nullptr);
}

TEST_F(SceneManagerTest, KeptRootSurvivesAndItsDuplicateEndsWithItsSubscriptions) {
    SceneManager::LoadScene(0);
    Keeper* first = Keeper::instance;
    int secondCopyCalls = 0;
    SceneManager::LoadScene(1);
    EXPECT_EQ(GameObject::Find("Root"), first->gameObject()) << "kept across the load";
    EXPECT_EQ(GameObject::Find("Road") != nullptr, true);

    // Reload the main scene: its new root is a duplicate; its child subscribes in the frame it dies.
    SceneManager::AddScene(0, "Main", [&secondCopyCalls] {
        GameObject* root = GameObject::Create("Root");
        root->AddComponent<Keeper>();
        struct Subscriber : Behaviour {
            int* calls = nullptr;
        };
        auto* sub = GameObject::Create("Sub", root->transform())->AddComponent<Subscriber>();
        sub->calls = &secondCopyCalls;
        // Passing sub as the owner ties the subscription to that component. The lambda
        // dereferences sub, so it must not be called once the component is destroyed.
        SceneManager::sceneLoaded.Subscribe(sub, [sub](Scene, LoadSceneMode) { ++*sub->calls; });
    });
    // The new Keeper wakes, finds the instance set and asks for its root to be destroyed. That
    // waits for the end of the frame, so Sub still hears this load and the count goes from 0 to 1.
    SceneManager::LoadScene(0);
    EXPECT_EQ(secondCopyCalls, 1) << "its own load is seen while the object still lives";
    runtime.Step();
    EXPECT_EQ(Keeper::instance, first);
    int roots = 0;
    // The comparison adds 0 or 1 per root. Both realms are counted, so a duplicate is found
    // whether it sits among the scene's roots or the persistent ones.
    for (const auto& root : runtime.world().Roots(Realm::Scene)) roots += root->name == "Root";
    for (const auto& root : runtime.world().Roots(Realm::Persistent)) roots += root->name == "Root";
    EXPECT_EQ(roots, 1) << "the duplicate is gone at the end of the frame";
    SceneManager::LoadScene(1);
    EXPECT_EQ(secondCopyCalls, 1) << "a destroyed subscriber never sees a later load";
}

TEST_F(SceneManagerTest, AnAwakeMayLoadTheNextSceneAtOnce) {
    struct Boot : Behaviour {
        void Awake() override { SceneManager::LoadScene(1); }
    };
    SceneManager::AddScene(2, "Boot", [] {
        GameObject::Create("Boot")->AddComponent<Boot>();
        GameObject::Create("Splash")->AddComponent<Step>()->label = "splash";
    });
    SceneManager::LoadScene(2);
    runtime.Step();
    // Boot's Awake replaces the scene while it is still being woken, so Splash, made by the same
    // builder, is gone before its own Awake and leaves no entry.
    EXPECT_EQ(log, (std::vector<std::string>{"road.Awake", "road.Start"}));
    EXPECT_EQ(GameObject::Find("Splash"), nullptr);
    EXPECT_NE(GameObject::Find("Road"), nullptr);
}

TEST_F(SceneManagerTest, UnknownIndexIsRefused) { EXPECT_EQ(SceneManager::LoadSceneAsync(7), nullptr); }

}  // namespace

namespace {

TEST(SceneBuild, AThrowingBuilderIsLoggedAndWhatItMadeStillStarts) {
    Engine::LogCapture log;
    Runtime runtime;
    struct Woken : Behaviour {
        bool awake = false;
        void Awake() override { awake = true; }
    };
    Woken* made = nullptr;
    SceneManager::AddScene(3, "Broken", [&made] {
        // Assigned before the throw, so the test can still reach the component once the load has
        // returned.
        made = GameObject::Create("made")->AddComponent<Woken>();
        throw std::runtime_error("missing template");
    });
    SceneManager::LoadScene(3);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->awake);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Building scene Broken failed: missing template"});
    GameObject::Create("later")->AddComponent<Woken>();  // outside any build: awoken at once
    EXPECT_TRUE(GameObject::Find("later")->GetComponent<Woken>()->awake);
}

}  // namespace
