/*
 * Exercises the main menu page: the departure that leads into a run, the window buttons, the ad
 * button and the currency bar. Clicking start swaps the page's car for a free-standing clone, pans
 * the camera to it and starts the run after a fixed wait, all in scaled time. The tests click
 * through UiTestDriver, advance the world by seconds or single frames, and read positions, windows
 * and profile texts. Car speed comes from the shared config, which must be replaced before the
 * click.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Components/Manager/AdManager.h"
#include "game/Components/UI/CarShop/CarShop.h"
#include "game/Components/UI/ChangeFollower/ChangeFollower.h"
#include "game/Components/UI/Main/AssetsBar.h"
#include "game/Components/UI/SpiritShop/SpiritShop.h"
#include "game/Configs/BasicConfig.h"
#include "services/Ads/RewardVideoScreen.h"
#include "tests/fixtures/MenuWorld.h"
#include "tests/support/LogCapture.h"

using namespace Engine;
using Components::UI::Main::MainPage;

namespace {

// The static helpers are also called from plain tests that build worlds of their own.
struct MainPageTest : ::testing::Test {
    MenuWorld menu;

    [[nodiscard]] SkeletonAnimation* PageCar() const {
        return MenuWorld::Part<SkeletonAnimation>(menu.page.get(), MainPage::Key::Car);
    }
    /// The vehicle at the scene's top level (the departure's clone), or nullptr.
    [[nodiscard]] static SkeletonAnimation* DrivingCar() {
        GameObject* car = GameObject::Find(MainPage::Key::Car);  // the page's own car is hidden by then
        // The page's car has a parent, so before the departure this gives nullptr even though the
        // name matches.
        return car && !car->transform()->parent() ? car->GetComponent<SkeletonAnimation>() : nullptr;
    }
    // A current stage exists once the run has begun, which makes it the sign that the departure is
    // over.
    [[nodiscard]] bool RunStarted() const { return menu.root->GameManager()->CurStage() != nullptr; }
    // Edits a copy and swaps the pointer, so the old table keeps its values for whoever still
    // holds it. Call it before the start button is clicked.
    void SetCarSpeed(float speed) const {
        auto table = std::make_shared<Configs::BasicConfig>(*menu.root->ConfigManager()->basicConfigs);
        table->carSpeed = speed;
        menu.root->ConfigManager()->basicConfigs = table;
    }
};

TEST_F(MainPageTest, TheDepartureClonesTheCarPansToItDrivesOffAndStartsTheRun) {
    SetCarSpeed(6.0f);
    Camera* camera = Camera::main();
    // Taken before the click, since the clone must appear exactly where the page's car stood.
    const glm::vec3 pageCarAt = PageCar()->transform()->position();
    ASSERT_TRUE(UiTestDriver::Click(menu.Button(MainPage::Key::StartBtn)));

    // The click's own frame: the page's car and the start button hide, the blocker shows.
    SkeletonAnimation* car = DrivingCar();
    ASSERT_TRUE(car);
    EXPECT_FALSE(PageCar()->gameObject()->activeSelf());
    EXPECT_FALSE(menu.Button(MainPage::Key::StartBtn)->gameObject()->activeSelf());
    EXPECT_TRUE(MenuWorld::PartObject(menu.page.get(), MainPage::Key::NoTouch)->activeSelf());
    EXPECT_FLOAT_EQ(car->transform()->position().x, pageCarAt.x);
    EXPECT_FLOAT_EQ(car->transform()->position().y, pageCarAt.y);
    EXPECT_EQ(car->transform()->localScale(), glm::vec3(1.0f));
    EXPECT_FALSE(UiTestDriver::Click(menu.Button(MainPage::Key::CarShopBtn)))
        << "the blocker takes every tap";

    const float cameraY = camera->transform()->position().y;
    // The pan takes 0.3 s, so at 0.35 s the camera should already be following the car instead of
    // moving towards it.
    menu.game.Run(0.35);
    // The camera follows in the physics step before the body moves: one step behind at most.
    const float stepLag = 6.0f * Time::fixedDeltaTime() + 1e-3f;
    EXPECT_NEAR(camera->transform()->position().x, car->transform()->position().x + 3.0f, stepLag);
    EXPECT_EQ(camera->transform()->position().y, cameraY);
    ASSERT_TRUE(car->state().GetCurrent(0));
    EXPECT_EQ(car->state().GetCurrent(0)->animation().name(), "walk");
    EXPECT_TRUE(car->state().GetCurrent(0)->loop());
    EXPECT_FLOAT_EQ(car->GetComponent<Rigidbody2D>()->velocity().x, 6.0f);

    menu.game.Run(1.0);
    // The car has been driving for most of the 1.35 s so far, so at 6 units per second it is well
    // past 5 units.
    EXPECT_GT(car->transform()->position().x, pageCarAt.x + 5.0f) << "the car drives on";
    EXPECT_NEAR(camera->transform()->position().x, car->transform()->position().x + 3.0f, stepLag)
        << "the camera keeps its lead";
    EXPECT_FALSE(RunStarted());
    // This brings the total to 2.45 s, past the 2.3 s of pan and wait, whereas 1.35 s was too
    // early.
    menu.game.Run(1.1);
    EXPECT_TRUE(RunStarted());
}

TEST(MainPageDeparture, TheRunStartsAfterThePanAndTwoScaledSeconds) {
    struct Case {
        float timeScale;
        float carSpeed;
        bool withCamera;
        double startsAfterSec;  // real time
    };
    // The times are a 0.3 s pan plus a 2 s wait, divided by the time scale: 2.3 / 2 = 1.15 for the
    // doubled speed, and 2.0 where there is no pan.
    const Case cases[] = {
        {1.0f, 6.0f, true, 2.3},
        {1.0f, 0.0f, true, 2.3},   // the car walks on the spot
        {2.0f, 6.0f, true, 1.15},  // the speed left over from a run shortens pan and wait alike
        {1.0f, 6.0f, false, 2.0},  // no camera: no pan
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "time scale " << c.timeScale << ", speed " << c.carSpeed
                                        << (c.withCamera ? "" : ", no camera"));
        // A new world for each case, because a departure leaves the page hidden and the run
        // started.
        MenuWorld world;
        auto basic = std::make_shared<Configs::BasicConfig>(*world.root->ConfigManager()->basicConfigs);
        basic->carSpeed = c.carSpeed;
        world.root->ConfigManager()->basicConfigs = basic;
        if (!c.withCamera) {
            // A menu opened in a scene without a main camera; the canvas keeps a camera of its own.
            Camera* camera = Camera::main();
            MenuWorld::Canvas()->GetComponent<Canvas>()->worldCamera = camera;
            // The main camera is found by its tag, so removing the tag hides it from Camera::main
            // while the canvas still uses it. The menu is reopened so that the page starts under
            // this condition.
            camera->gameObject()->tag = "Untagged";
            world.ReopenMenu();
        }
        Time::SetTimeScale(c.timeScale);
        ASSERT_TRUE(UiTestDriver::Click(world.Button(MainPage::Key::StartBtn)));
        const auto started = [&] { return world.root->GameManager()->CurStage() != nullptr; };
        // Checks 0.1 s before the expected moment and, after the next 0.15 s, 0.05 s past it,
        // which pins the start to a narrow window.
        world.game.Run(c.startsAfterSec - 0.1);
        EXPECT_FALSE(started());
        SkeletonAnimation* car = MainPageTest::DrivingCar();
        ASSERT_TRUE(car);
        EXPECT_EQ(car->state().GetCurrent(0)->animation().name(), "walk");
        EXPECT_FLOAT_EQ(car->GetComponent<Rigidbody2D>()->velocity().x, c.carSpeed);
        world.game.Run(0.15);
        EXPECT_TRUE(started());
    }
}

// Windows are not reused: a second click must give a second instance beside the first, both
// directly under the canvas.
TEST_F(MainPageTest, EachWindowButtonOpensANewWindowOnEveryClick) {
    using Components::UI::CarShop::CarShop;
    auto* first = menu.OpenWindow<CarShop>(MainPage::Key::CarShopBtn);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->transform()->parent(), MenuWorld::Canvas());
    // The window covers the menu; let taps through it to reach the button a second time.
    first->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    auto* second = menu.OpenWindow<CarShop>(MainPage::Key::CarShopBtn);
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_EQ(MenuWorld::Windows<CarShop>().size(), 2u);

    for (auto* shop : MenuWorld::Windows<CarShop>()) Object::Destroy(shop->gameObject());
    // Destroyed windows are gone after a frame, so one is stepped before the next button is
    // clicked; otherwise the old window could still cover it.
    menu.game.runtime.Step();
    auto* spirit = menu.OpenWindow<Components::UI::SpiritShop::SpiritShop>(MainPage::Key::SpiritShopBtn);
    ASSERT_TRUE(spirit);
    Object::Destroy(spirit->gameObject());
    menu.game.runtime.Step();
    EXPECT_TRUE(menu.OpenWindow<Components::UI::ChangeFollower::ChangeFollower>(MainPage::Key::ChangeBtn));
}

// The first click comes too early and must log one error and nothing more. The second comes once
// the ad is ready and must open the video without touching coins, spirit or the run.
TEST_F(MainPageTest, TheAdButtonShowsTheSceneAdAndChangesNothingElse) {
    const int coin = menu.Profile().Coin, spirit = menu.Profile().Spirit;
    const int children = MenuWorld::Canvas()->childCount();
    {
        // The inner scope ends the capture before the ad loads, so later log lines do not matter.
        LogCapture log;  // the scene's ad is not loaded yet
        EXPECT_TRUE(UiTestDriver::Click(menu.Button(MainPage::Key::AdBtn)));
        EXPECT_EQ(log.Errors(), std::vector<std::string>{"AdManager:请先加载广告"});
    }
    ASSERT_TRUE(menu.game.RunUntil(
        [] { return Components::Manager::AdManager::rewardVideoAd->get() != nullptr; }, 10.0));
    menu.game.Run(1.0);  // and its video cached
    EXPECT_TRUE(UiTestDriver::Click(menu.Button(MainPage::Key::AdBtn)));
    menu.game.runtime.Step();
    EXPECT_TRUE(GameObject::Find(Services::Ads::RewardVideoScreen::kName));
    // The ad screen must not hang below the menu's canvas, so the canvas has as many children as
    // before both clicks.
    EXPECT_EQ(MenuWorld::Canvas()->childCount(), children);
    EXPECT_EQ(menu.Profile().Coin, coin);
    EXPECT_EQ(menu.Profile().Spirit, spirit);
    EXPECT_FALSE(RunStarted());
}

// The profile is changed directly, without telling the bar, so the bar has to pick the values up
// by itself in the next frame.
TEST_F(MainPageTest, TheCurrencyBarFollowsTheProfileWithinAFrame) {
    auto* bar = MenuWorld::Canvas()->gameObject()->GetComponentInChildren<Components::UI::Main::AssetsBar>();
    ASSERT_TRUE(bar);
    using Key = Components::UI::Main::AssetsBar::Key;
    // Large, negative and largest-int values must be printed as they are, with no shortening,
    // separators or clamping at zero.
    for (auto [coin, spirit] : {std::pair{0, 0}, std::pair{1234567, 89}, std::pair{-5, 2147483647}}) {
        menu.Profile().Coin = coin;
        menu.Profile().Spirit = spirit;
        menu.game.runtime.Step();
        EXPECT_EQ(MenuWorld::Part<Text>(bar, Key::CoinNum)->text, std::to_string(coin));
        EXPECT_EQ(MenuWorld::Part<Text>(bar, Key::SpiritNum)->text, std::to_string(spirit));
    }
}

}  // namespace
