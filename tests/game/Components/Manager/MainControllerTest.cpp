/*
 * Tests the root object that GameWorld starts: the services it holds, its survival when the main
 * scene loads again, and the pages it places on the canvas. Each test builds its own GameWorld
 * before asking for the instance, since the root comes from there. CountBelow turns the page
 * checks into plain numbers, so a page placed twice fails as clearly as a missing one.
 */
#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "engine/ui/Canvas.h"
#include "game/Components/Manager/AudioManager.h"
#include "game/Components/Manager/ConfigManager.h"
#include "game/Components/Manager/MainController.h"
#include "game/Components/Manager/Player.h"
#include "game/Components/UI/Toast.h"
#include "tests/fixtures/GameWorld.h"

using namespace Engine;
using Components::Manager::MainController;

namespace {

// Looks at direct children only. A missing canvas gives -1, which keeps it apart from a canvas
// without the page, 0.
int CountBelow(const char* canvasName, const char* pageName) {
    GameObject* canvas = GameObject::Find(canvasName);
    if (!canvas) return -1;
    int pages = 0;
    for (int i = 0; i < canvas->transform()->childCount(); ++i)
        pages += canvas->transform()->GetChild(i)->gameObject()->name == pageName;
    return pages;
}

TEST(MainController, StartsOnceWithItsServicesAndPlacesTheLoginPage) {
    GameWorld game;
    MainController* root = MainController::Instance();
    ASSERT_NE(root, nullptr);
    EXPECT_NE(root->ConfigManager(), nullptr);
    EXPECT_NE(root->Toast(), nullptr);
    EXPECT_NE(root->Player(), nullptr);
    EXPECT_NE(root->AudioManager(), nullptr);
    EXPECT_EQ(Application::targetFrameRate(), 60);
    EXPECT_EQ(CountBelow("Canvas", "LoginPage"), 1);
    EXPECT_EQ(root->Player()->CurLevelId, 0) << "the profile is set only when the main menu opens";
}

TEST(MainController, AReloadOfTheMainSceneKeepsTheFirstRootAndPlacesOneNewLoginPage) {
    GameWorld game;
    MainController* root = MainController::Instance();
    auto toast = root->Toast();
    SceneManager::LoadSceneAsync(0);
    // The load is asynchronous, so frames must run before its result can be seen.
    game.runtime.StepFrames(5);
    EXPECT_EQ(MainController::Instance(), root);
    EXPECT_EQ(root->Toast(), toast);
    int roots = 0;
    // Both realms are searched, so a second root is found whether it belongs to the scene or
    // persists.
    for (Realm realm : {Realm::Scene, Realm::Persistent})
        for (const auto& object : game.runtime.world().Roots(realm))
            roots += object->name == "MainController";
    EXPECT_EQ(roots, 1) << "the duplicate root is gone";
    EXPECT_EQ(CountBelow("Canvas", "LoginPage"), 1);
}

TEST(MainController, OtherScenesPlaceNothingAndGoToMainOpensAMenuPerCall) {
    GameWorld game;
    // The scene brings its own Canvas, so the 0 below means no page rather than no canvas.
    SceneManager::AddScene(7, "Other", [] { GameObject::Create("Canvas")->AddComponent<Canvas>(); });
    SceneManager::LoadScene(7);
    EXPECT_EQ(CountBelow("Canvas", "LoginPage"), 0);

    SceneManager::LoadScene(0);
    MainController* root = MainController::Instance();
    root->Player()->AttackLevel = 5;
    root->GoToMain();
    root->GoToMain();
    EXPECT_EQ(CountBelow("Canvas", "MainPage"), 2);
    EXPECT_EQ(root->Player()->AttackLevel, 1) << "the profile is reset first";
}

}  // namespace
