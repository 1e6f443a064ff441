// Every screen of the game and of the store and ad stand-ins, opened as a player meets it on the
// phone sizes the game is played on: every control lies wholly on the screen and a finger put
// down at its centre lands on it, and every label shows whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Templates/BattleTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/Components/FightOverPage.h"
#include "game/Components/Manager/AdManager.h"
#include "game/Components/Manager/FightManager.h"
#include "game/Components/Manager/GameManager.h"
#include "game/Components/Manager/MainController.h"
#include "game/Components/UI/Main/GameUI.h"
#include "game/Components/UI/Main/LoginPage.h"
#include "game/Components/UI/Main/MainPage.h"
#include "game/Configs/Constant.h"
#include "game/ReferenceCollector/ReferenceCollector.h"
#include "services/Ads/RewardVideoScreen.h"
#include "services/Store/ComplianceDialog.h"
#include "services/Store/LoginDialog.h"
#include "tests/fixtures/GameWorld.h"
#include "tests/support/UiTestDriver.h"

using namespace Engine;
using Components::Manager::GameManager;
using Components::Manager::MainController;
using Components::UI::Main::LoginPage;
using Components::UI::Main::MainPage;

namespace {

Transform* Canvas() { return GameObject::Find(MainController::Key::Canvas)->transform(); }

GameObject* Named(const char* name) { return GameObject::Find(name); }

Button* ButtonNamed(const char* name) {
    GameObject* object = Named(name);
    return object ? object->GetComponent<Button>() : nullptr;
}

/// The newest child of the scene's canvas: the window or pop-up opened last.
GameObject* Newest() { return Canvas()->GetChild(Canvas()->childCount() - 1)->gameObject(); }

void ExpectOnScreen(const Component* element, const std::string& what) {
    const Rect box = Engine::Canvas::ScreenRectOf(element);
    constexpr float kSlack = 0.5f;  // rounding of the layout
    EXPECT_TRUE(box.x >= -kSlack && box.y >= -kSlack &&
                box.xMax() <= static_cast<float>(Screen::width()) + kSlack &&
                box.yMax() <= static_cast<float>(Screen::height()) + kSlack)
        << what << " '" << element->name() << "' spans (" << box.x << ", " << box.y << ") to (" << box.xMax()
        << ", " << box.yMax() << ")";
}

/// Checks the screen whose root is `root`: every active control and label on screen, every control
/// taking a finger at its centre. `controls` is how many controls the screen must have at least.
void ExpectFits(const char* screen, const GameObject* root, std::size_t controls) {
    SCOPED_TRACE(screen);
    ASSERT_TRUE(root);
    const std::vector<Selectable*> found = root->GetComponentsInChildren<Selectable>();
    EXPECT_GE(found.size(), controls);
    for (const Selectable* control : found) {
        ExpectOnScreen(control, "control");
        EXPECT_TRUE(UiTestDriver::Reaches(control))
            << "a tap at the centre misses '" << control->name() << "'";
    }
    for (const Text* label : root->GetComponentsInChildren<Text>())
        if (!label->text.empty()) ExpectOnScreen(label, "label");
}

/// Clicks a control that must take the click.
void Press(const Selectable* control, const char* what) {
    ASSERT_TRUE(control) << what;
    ASSERT_TRUE(UiTestDriver::Click(control)) << what;
}

template <class Page>
Page* Showing() {
    return Canvas()->gameObject()->GetComponentInChildren<Page>();
}

void PlayEveryScreen(GameWorld& game) {
    // The login page, then the store's login and age dialogs, as a new player meets them.
    game.runtime.Step();
    const LoginPage* login = Showing<LoginPage>();
    ExpectFits("login page", login ? login->gameObject() : nullptr, 5);
    Press(ButtonNamed(LoginPage::Key::AgreeBtn), "the agreement tick");
    Press(ButtonNamed(LoginPage::Key::TapTapBtn), "the store login");
    ASSERT_TRUE(game.RunUntil([] { return ButtonNamed(Services::Store::LoginDialog::kLoginButton); }, 5.0));
    ExpectFits("store login dialog", Named(Services::Store::LoginDialog::kName), 2);
    Press(ButtonNamed(Services::Store::LoginDialog::kLoginButton), "the dialog's login");
    ASSERT_TRUE(
        game.RunUntil([] { return ButtonNamed(Services::Store::ComplianceDialog::kAdultButton); }, 5.0));
    ExpectFits("age dialog", Named(Services::Store::ComplianceDialog::kName), 3);
    Press(ButtonNamed(Services::Store::ComplianceDialog::kAdultButton), "the adult answer");

    // The main menu, its three windows and the stand-in ad.
    ASSERT_TRUE(game.RunUntil([] { return Showing<MainPage>() != nullptr; }, 5.0));
    game.runtime.Step();
    const MainPage* menu = Showing<MainPage>();
    ExpectFits("main menu", menu->gameObject(), 5);
    const auto* keys = menu->GetComponent<Orvane::Tool::ReferenceCollector>();
    for (const char* window :
         {MainPage::Key::CarShopBtn, MainPage::Key::ChangeBtn, MainPage::Key::SpiritShopBtn}) {
        Press(keys->GetComponent<Button>(window), window);
        game.runtime.Step();
        ExpectFits(window, Newest(), 1);
        Object::Destroy(Newest());
        game.runtime.Step();
    }
    ASSERT_TRUE(
        game.RunUntil([] { return Components::Manager::AdManager::rewardVideoAd->get() != nullptr; }, 10.0));
    game.Run(1.0);  // the video is cached
    Press(keys->GetComponent<Button>(MainPage::Key::AdBtn), "the ad button");
    game.runtime.Step();
    using Services::Ads::RewardVideoScreen;
    ExpectFits("stand-in ad, playing", Named(RewardVideoScreen::kName), 2);
    // Its top row keeps to the top edge of a long screen, 35 reference pixels below it.
    const Rect skip = Engine::Canvas::ScreenRectOf(ButtonNamed(RewardVideoScreen::kSkipButton));
    EXPECT_NEAR(static_cast<float>(Screen::height()) - skip.yMax(),
                35.0f * Engine::Canvas::FitScale({1080, 1920}), 1.0f);
    Press(ButtonNamed(RewardVideoScreen::kSkipButton), "the ad's skip");
    ExpectFits("stand-in ad, ended", Named(RewardVideoScreen::kName), 2);
    Press(ButtonNamed(RewardVideoScreen::kCloseButton), "the ad's close");

    // The road's HUD and the two reward pop-ups over it, the road standing still meanwhile.
    Press(keys->GetComponent<Button>(MainPage::Key::StartBtn), "the start button");
    ASSERT_TRUE(game.RunUntil(
        [] { return SceneManager::GetActiveScene().buildIndex == Configs::Constant::RoadSceneId; }, 10.0));
    game.runtime.Step();
    Time::SetTimeScale(0.0f);
    GameManager* run = MainController::Instance()->GameManager();
    ExpectFits("road HUD", run->GameUI()->gameObject(), 6);
    const auto* templates = run->GetComponent<Orvane::Tool::ReferenceCollector>();
    for (const char* popup : {GameManager::Key::SlotMachines, GameManager::Key::SpiritGacha}) {
        Object::Instantiate(templates->GetGameObject(popup), Canvas());
        game.runtime.Step();
        ExpectFits(popup, Newest(), 1);
        Object::Destroy(Newest());
        game.runtime.Step();
    }
    Time::SetTimeScale(1.0f);

    // The battle's HUD once the camera intro has ended, and the result page over it.
    run->ToNextStage(true);
    ASSERT_TRUE(game.RunUntil(
        [] {
            return SceneManager::GetActiveScene().buildIndex == Configs::Constant::FightSceneId &&
                   Named(Components::Manager::FightManager::Key::NoTouch) == nullptr;
        },
        10.0));
    ExpectFits("battle HUD", run->GameUI()->gameObject(), 5);
    auto* result = Object::Instantiate(Content::BattleTemplates::BuildFightOverPage(), Canvas())
                       ->GetComponent<Components::FightOverPage>();
    result->SetData(false);
    game.runtime.Step();
    ExpectFits("result page", result->gameObject(), 0);
}

TEST(EveryScreen, FitsEveryPhoneAndEveryControlTakesAFingerAtItsCentre) {
    struct Size {
        int width, height;
    };
    for (const Size size :
         {Size{720, 1280}, Size{1080, 1920}, Size{1080, 2400}, Size{1440, 3200}, Size{1200, 1920}}) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        Screen::SetResolution(size.width, size.height);
        {
            GameWorld game;
            PlayEveryScreen(game);
            Time::SetTimeScale(1.0f);
        }
    }
    Screen::SetResolution(1080, 1920);
}

}  // namespace
