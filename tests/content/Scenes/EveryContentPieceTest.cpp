#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Scenes/RunStarter.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/Components/Manager/MainController.h"
#include "game/Configs/Constant.h"
#include "tests/fixtures/GameWorld.h"
#include "tests/support/LogCapture.h"

using namespace Engine;

namespace {

/// Every scene the content registers, by build index.
std::vector<int> RegisteredScenes() {
    std::vector<int> scenes;
    for (int index = 0; index < 16; ++index)
        if (SceneManager::HasScene(index)) scenes.push_back(index);
    return scenes;
}

/// A few frames of the game as it stands.
void StepFrames(GameWorld& game, int frames = 10) {
    for (int i = 0; i < frames; ++i) game.runtime.Step();
}

// A key typed differently in the content and in the component, a child renamed on one side only,
// or a part a component needs and the content forgot shows up here as an error line.
TEST(EveryContentPiece, EverySceneBuildsAndRunsWithoutAnErrorLine) {
    LogCapture log;
    Content::RunStarter::Request();  // the road and the battle run inside a run, as in the game
    GameWorld game(false);
    const std::vector<int> scenes = RegisteredScenes();
    EXPECT_EQ(scenes, (std::vector<int>{Configs::Constant::MainSceneId, Configs::Constant::RoadSceneId,
                                        Configs::Constant::FightSceneId}));
    for (int scene : scenes) {
        SceneManager::LoadScene(scene);
        StepFrames(game);
        EXPECT_EQ(log.Errors(), std::vector<std::string>{}) << "scene " << scene;
        log.Clear();
    }
}

TEST(EveryContentPiece, EveryTemplateInstantiatesAndRunsOnTheRoadWithoutAnErrorLine) {
    LogCapture log;
    Content::RunStarter::Request();
    GameWorld game;
    ASSERT_TRUE(game.RunUntil(
        [] { return SceneManager::GetActiveScene().buildIndex == Configs::Constant::RoadSceneId; }, 5.0));
    StepFrames(game);
    Transform* canvas = GameObject::Find(Components::Manager::MainController::Key::Canvas)->transform();
    std::vector<GameObject*> templates;
    for (const auto& root : World::Get().Roots(Realm::Template)) templates.push_back(root.get());
    ASSERT_FALSE(templates.empty());
    for (GameObject* original : templates) {
        // Interface templates go under the canvas, world ones into the scene.
        Transform* parent = original->GetComponent<RectTransform>() ? canvas : nullptr;
        // Held by reference: a short-lived template (a shot) may end itself within these frames.
        const Ref<GameObject> clone = Object::Instantiate(original, parent);
        StepFrames(game);
        EXPECT_EQ(log.Errors(), std::vector<std::string>{}) << "template " << original->name;
        log.Clear();
        if (clone) Object::Destroy(clone);
        game.runtime.Step();
    }
}

}  // namespace
