// The whole loop as the autoplayer plays it from a new phone: the agreement, the store login and
// the check answered as an adult, the main menu, the departure, a whole stage, and back to the
// menu through the account the store kept; the next launch goes straight to the menu.
#include <gtest/gtest.h>

#include <memory>

#include "app/Autoplay.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "game/Components/Manager/GameManager.h"
#include "game/Components/Manager/MainController.h"
#include "game/Components/UI/Main/LoginPage.h"
#include "game/Components/UI/Main/MainPage.h"
#include "game/Configs/Constant.h"
#include "services/Store/ComplianceDialog.h"
#include "services/Store/LoginDialog.h"
#include "tests/fixtures/GameWorld.h"
#include "tests/support/ScratchDataFolder.h"

using namespace Engine;
using Components::Manager::MainController;
using Components::UI::Main::LoginPage;
using Components::UI::Main::MainPage;

namespace {

bool InMainScene() { return SceneManager::GetActiveScene().buildIndex == Configs::Constant::MainSceneId; }
bool OnScreen(const char* name) { return GameObject::Find(name) != nullptr; }
template <class Page>
bool Shows() {
    GameObject* canvas = GameObject::Find(MainController::Key::Canvas);
    return canvas && canvas->GetComponentInChildren<Page>() != nullptr;
}

TEST(WholeLoop, FromTheLoginPageThroughAStageBackToTheMenuAndStraightToTheMenuNextTime) {
    struct Size {
        int width, height;
    };
    // Its taps go where a finger can: every button it needs must lie on the screen.
    for (const Size size : {Size{720, 1280}, Size{1080, 1920}, Size{1440, 3200}}) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        Screen::SetResolution(size.width, size.height);
        ScratchDataFolder phone;
        {
            GameWorld firstLaunch(true, std::make_unique<NullBackend>(), false);
            Random::InitState(3);
            App::AutoplayReport report;
            const App::Autoplay& player = firstLaunch.runtime.AddModule<App::Autoplay>(report);
            bool sawLoginDialog = false, sawCheck = false, sawMenu = false;
            const bool backInTheMenu = firstLaunch.RunUntil(
                [&] {
                    sawLoginDialog = sawLoginDialog || OnScreen(Services::Store::LoginDialog::kName);
                    sawCheck = sawCheck || OnScreen(Services::Store::ComplianceDialog::kName);
                    sawMenu = sawMenu || (InMainScene() && Shows<MainPage>());
                    return player.done();
                },
                1200.0);
            ASSERT_TRUE(backInTheMenu) << report.Line();
            EXPECT_TRUE(report.roads > 0 && InMainScene() && Shows<MainPage>()) << report.Line();
            EXPECT_TRUE(sawLoginDialog && sawCheck && sawMenu);
            EXPECT_EQ(report.battlesWon + report.battlesLost, report.roads)
                << "every road ended in its battle";
            // The first stage has two legs: it ends with a lost battle or with the second won one.
            EXPECT_TRUE(report.battlesLost == 1 || report.battlesWon == 2) << report.Line();
            EXPECT_FALSE(Shows<LoginPage>()) << "the kept account led past the login page";
            EXPECT_FALSE(OnScreen(Services::Store::LoginDialog::kName));
            // Back in the menu the autoplayer departs no more.
            const int roads = report.roads;
            firstLaunch.Run(5.0);
            EXPECT_EQ(report.roads, roads);
            EXPECT_TRUE(InMainScene());
            Time::SetTimeScale(1.0f);
        }
        GameWorld nextLaunch(true, std::make_unique<NullBackend>(), false);
        ASSERT_TRUE(nextLaunch.RunUntil([] { return Shows<MainPage>(); }, 1.0));
        EXPECT_FALSE(OnScreen(Services::Store::LoginDialog::kName));
    }
    Screen::SetResolution(1080, 1920);
}

}  // namespace
