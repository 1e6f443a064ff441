/*
 * Plays the login page of the main scene against a scripted store and checks which page ends up on
 * screen. The stored "Agree" preference decides whether the store starts by itself, and a kept
 * account or a passed login with its compliance check replaces the login page with the menu. Tests
 * write the preference, the kept account and the scripted results before the frames or presses
 * that consume them. Outcomes are read by counting pages under the canvas, visible toasts and
 * store starts.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/Components/Manager/MainController.h"
#include "game/Components/UI/Main/LoginPage.h"
#include "game/Components/UI/Main/MainPage.h"
#include "services/Store/ComplianceCode.h"
#include "services/Store/ComplianceDialog.h"
#include "services/Store/ComplianceService.h"
#include "services/Store/KeptAccountFile.h"
#include "services/Store/LoginDialog.h"
#include "services/Store/StoreAccountService.h"
#include "services/Store/StoreError.h"
#include "services/Ui/ServiceHost.h"
#include "tests/fixtures/GameWorld.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UiTestDriver.h"

using namespace Engine;
using Components::Manager::MainController;
using Components::UI::Main::LoginPage;
using Components::UI::Main::MainPage;
using Services::Store::ComplianceCode;
using Services::Store::ComplianceDialog;
using Services::Store::ComplianceService;
using Services::Store::KeptAccountFile;
using Services::Store::LoginDialog;
using Services::Store::LoginOutcome;
using Services::Store::StoreAccountService;
using Services::Store::StoreError;
using Key = LoginPage::Key;

namespace {

// Counts pages of one kind under the canvas, so a test can tell one menu from two opened on top of
// each other. It needs an object named Canvas in the loaded scene.
int Count(bool mainPages) {
    GameObject* canvas = GameObject::Find("Canvas");
    return mainPages ? static_cast<int>(canvas->GetComponentsInChildren<MainPage>().size())
                     : static_cast<int>(canvas->GetComponentsInChildren<LoginPage>().size());
}
int LoginPages() { return Count(false); }
int MainPages() { return Count(true); }
// Looks the button up again on each call, because pages are replaced during a test. The named
// object must exist; the result says whether the click got through.
bool Press(const char* key) { return UiTestDriver::Click(GameObject::Find(key)->GetComponent<Button>()); }
/// How many of the store's dialogs of this name are on screen.
int Shown(const char* dialog) {
    Transform* layer = Services::Ui::ServiceHost::Get().DialogLayer();
    int shown = 0;
    // The comparison adds one for a matching name and zero otherwise, so duplicates are counted.
    for (int i = 0; i < layer->childCount(); ++i) shown += layer->GetChild(i)->gameObject()->name == dialog;
    return shown;
}
// Looks for the mark below the agree button, so a mark of the same name elsewhere does not count.
// A missing mark reads as not ticked.
bool GouShown() {
    Transform* gou = GameObject::Find(Key::AgreeBtn)->transform()->Find(Key::Gou);
    return gou && gou->gameObject()->activeSelf();
}

/// The main scene at start-up, before the login page's first frame: a test sets the device's
/// preference and kept account first.
struct LoginPageTest : ::testing::Test {
    GameWorld game;

    // The default of 0.3 s gives the store's delayed answers time to arrive and the page time to
    // react.
    void Settle(double seconds = 0.3) { game.Run(seconds); }
};

TEST(LoginPage, OnlyAnAgreeOfOneCountsAndOnlyThenIsTheStoreStarted) {
    // The empty optional stands for a device where the preference was never written, as opposed to
    // a stored 0. A stored 2 shows that not just any non-zero value counts as agreement.
    for (std::optional<int> stored : {std::optional<int>(), std::optional<int>(0), std::optional<int>(2)}) {
        GameWorld fresh;
        // Written after the world is built but before its first frame, since the page reads it
        // when it starts.
        if (stored) PlayerPrefs::SetInt("Agree", *stored);
        fresh.Run(0.3);
        EXPECT_FALSE(GouShown()) << stored.value_or(-1);
        EXPECT_FALSE(*MainController::taptapInit);
        EXPECT_EQ(StoreAccountService::InitCount(), 0) << "nothing started, nothing queried";
        EXPECT_EQ(LoginPages(), 1);
    }
    GameWorld agreed;
    PlayerPrefs::SetInt("Agree", 1);
    agreed.Run(0.3);
    EXPECT_TRUE(GouShown());
    EXPECT_TRUE(*MainController::taptapInit);
    EXPECT_EQ(StoreAccountService::InitCount(), 1);
    EXPECT_EQ(LoginPages(), 1) << "no account kept: the page waits";
}

// The default of -1 tells a stored 0 apart from a missing key, so clearing the tick must write 0
// and not merely remove the preference.
TEST_F(LoginPageTest, TheTickFlipsItsMarkAndThePreferenceAndStartsNothing) {
    Settle();
    ASSERT_TRUE(Press(Key::AgreeBtn));
    EXPECT_TRUE(GouShown());
    EXPECT_EQ(PlayerPrefs::GetInt("Agree", -1), 1);
    ASSERT_TRUE(Press(Key::AgreeBtn));
    EXPECT_FALSE(GouShown());
    EXPECT_EQ(PlayerPrefs::GetInt("Agree", -1), 0);
    EXPECT_EQ(StoreAccountService::InitCount(), 0);
}

// The second load goes through the start-up path again with the store already running, so the menu
// must open without raising the start count.
TEST_F(LoginPageTest, AKeptAccountOpensTheMenuAtOnceOnEveryLoadAndTheStoreStartsOnce) {
    PlayerPrefs::SetInt("Agree", 1);
    KeptAccountFile::Write({"kept-player"});
    Settle();
    EXPECT_EQ(MainPages(), 1);
    EXPECT_EQ(LoginPages(), 0);

    SceneManager::LoadScene(0);  // back from a run
    Settle();
    EXPECT_EQ(MainPages(), 1);
    EXPECT_EQ(LoginPages(), 0);
    EXPECT_EQ(StoreAccountService::InitCount(), 1);
}

// A press without the tick gets through as a click but ends in a toast, before the store is
// started.
TEST_F(LoginPageTest, TheStoreLoginNeedsTheTick) {
    Settle();
    ASSERT_TRUE(Press(Key::TapTapBtn));
    EXPECT_EQ(GameWorld::VisibleToasts(), std::vector<std::string>{"请先同意协议"});
    EXPECT_EQ(StoreAccountService::InitCount(), 0);
    EXPECT_EQ(LoginPages(), 1);
}

TEST_F(LoginPageTest, AFreshLoginLeavesThePageAndTheCheckOpensTheMenu) {
    Settle();
    Press(Key::AgreeBtn);
    // The result is scripted before the press that uses it. Cancelling first shows that the same
    // page can go on to a successful login.
    StoreAccountService::ScriptNextLogin(LoginOutcome::Cancelled);
    ASSERT_TRUE(Press(Key::TapTapBtn));
    Settle();
    EXPECT_EQ(LoginPages(), 1) << "a cancelled login leaves the page as it was";
    EXPECT_TRUE(GouShown());

    StoreAccountService::ScriptNextLogin(LoginOutcome::LoggedIn);
    // Both the login and the compliance check that follows it need a result here, as the menu
    // opens only after the check.
    ComplianceService::ScriptNextResult(ComplianceCode::LoginSuccess);
    ASSERT_TRUE(Press(Key::TapTapBtn));
    Settle();
    EXPECT_EQ(LoginPages(), 0);
    EXPECT_EQ(MainPages(), 1);

    SceneManager::LoadScene(0);  // the next page finds the account the store kept
    Settle();
    EXPECT_EQ(MainPages(), 1);
    EXPECT_EQ(StoreAccountService::InitCount(), 1);
}

// Two paths can lead to the menu here: the start-up query for the kept account and the pressed
// login. Both rounds must end with one menu and no login page.
TEST(LoginPage, TheStoreLoginWithAnAccountTheStoreKeptOpensTheMenuOnce) {
    for (const bool agreedEarlier : {false, true}) {
        SCOPED_TRACE(agreedEarlier ? "pressed while the first frame asks for the kept account"
                                   : "the tick was cleared: the first frame asked nothing");
        GameWorld game;
        if (agreedEarlier) PlayerPrefs::SetInt("Agree", 1);
        KeptAccountFile::Write({"kept-player"});
        if (agreedEarlier) {
            // A single frame sends the query but is too short for its answer, so the press below
            // falls between the two.
            game.runtime.Step();
            ASSERT_EQ(MainPages(), 0) << "the store's answer is still on its way";
        } else {
            // Without the tick the start-up asks nothing, so the account is first found through
            // the press.
            game.Run(0.3);
            ASSERT_TRUE(Press(Key::AgreeBtn));
        }
        ASSERT_TRUE(Press(Key::TapTapBtn));
        game.Run(0.3);
        EXPECT_EQ(LoginPages(), 0);
        EXPECT_EQ(MainPages(), 1);
    }
}

// The second press comes before the dialog can cover the button. The store must refuse it with its
// in-progress code, and the first login must still run to its end.
TEST_F(LoginPageTest, TwoQuickPressesShowOneStoreDialogAndOpenOneMenu) {
    PlayerPrefs::SetInt("Agree", 1);
    Settle();  // no account kept: the page waits
    // Created after the page has settled, so just the lines caused by the presses are searched.
    LogCapture log;
    ASSERT_TRUE(Press(Key::TapTapBtn));
    ASSERT_TRUE(Press(Key::TapTapBtn)) << "the store's dialog is not up yet";
    Settle();
    EXPECT_EQ(Shown(LoginDialog::kName), 1);
    // The store refused the second press's login with its code, and the game logged it.
    std::vector<std::string> failedLogins;
    for (const std::string& line : log.Infos())
        if (line.starts_with("用户登录取消或错误 :")) failedLogins.push_back(line);
    ASSERT_EQ(failedLogins.size(), 1u);
    EXPECT_TRUE(failedLogins[0].ends_with("(code " + std::to_string(StoreError::kLoginInProgress) + ")"))
        << failedLogins[0];
    // Answer as a player would every dialog that shows: log in, then an adult's age range.
    for (int answered = 0; answered < 4 && GameObject::Find(LoginDialog::kName); ++answered) {
        ASSERT_TRUE(Press(LoginDialog::kLoginButton));
        // The compliance dialog comes some frames after the login, so the test waits up to a
        // second for it before pressing.
        ASSERT_TRUE(game.RunUntil([] { return GameObject::Find(ComplianceDialog::kName) != nullptr; }, 1.0));
        ASSERT_TRUE(Press(ComplianceDialog::kAdultButton));
        Settle();
    }
    EXPECT_EQ(MainPages(), 1);
    EXPECT_EQ(LoginPages(), 0);
}

// The login succeeds but the age check refuses. The kept account must be gone by the end, or the
// next start would find it and go past the login.
TEST_F(LoginPageTest, ARefusalAfterAFreshLoginOffersTheLoginAgain) {
    Settle();
    Press(Key::AgreeBtn);
    StoreAccountService::ScriptNextLogin(LoginOutcome::LoggedIn);
    ComplianceService::ScriptNextResult(ComplianceCode::AgeLimit);
    ASSERT_TRUE(Press(Key::TapTapBtn));
    Settle();
    EXPECT_EQ(GameWorld::VisibleToasts(), std::vector<std::string>{"未满12周岁"});
    EXPECT_EQ(MainPages(), 0);
    ASSERT_EQ(LoginPages(), 1) << "a new page to log in again";
    // The tick survives on the new page, so the player can log in again without agreeing a second
    // time.
    EXPECT_TRUE(GouShown());
    EXPECT_FALSE(KeptAccountFile::Read().has_value());
}

// None of the three buttons may depend on the tick or change it. The preference must not even be
// created, which HasKey shows where a read with a default could not.
TEST_F(LoginPageTest, TheLinksOpenTheirPagesWithTheTickClearedAndTheTouristButtonDoesNothing) {
    Settle();
    ASSERT_TRUE(Press(Key::Agreement));
    ASSERT_TRUE(Press(Key::Privacy));
    ASSERT_TRUE(Press(Key::TouristBtn));
    Settle();
    EXPECT_EQ(game.browser.opened(),
              (std::vector<std::string>{"https://www.example.com/app/userAgreement.html",
                                        "https://www.example.com/app/userPrivacyPolicy.html"}));
    EXPECT_EQ(LoginPages(), 1);
    EXPECT_EQ(MainPages(), 0);
    EXPECT_TRUE(GameWorld::VisibleToasts().empty());
    EXPECT_FALSE(GouShown());
    EXPECT_FALSE(PlayerPrefs::HasKey("Agree"));
    EXPECT_EQ(StoreAccountService::InitCount(), 0);
}

}  // namespace
