/*
 * Runs the store login against scripted answers and against real clicks on its dialogs, then
 * checks the account it yields, the log, the toasts and the number of main menus opened. Login
 * first looks for a kept account and falls back to the store login. A new login is followed by the
 * compliance check, whose code decides between the menu action and a refusal with a logout.
 * Login's result arrives before that check answers, so the tests run the game a little longer
 * before they look at the outcome. Scripted answers apply to the next call and must be set before
 * the step that uses them.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/Components/Manager/TaptapManager.h"
#include "services/Store/ComplianceCode.h"
#include "services/Store/ComplianceDialog.h"
#include "services/Store/ComplianceService.h"
#include "services/Store/KeptAccountFile.h"
#include "services/Store/LoginDialog.h"
#include "services/Store/StoreAccountService.h"
#include "tests/fixtures/GameWorld.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UiTestDriver.h"

using namespace Engine;
using Components::Manager::TaptapManager;
using Services::Store::ComplianceCode;
using Services::Store::ComplianceService;
using Services::Store::KeptAccountFile;
using Services::Store::LoginOutcome;
using Services::Store::StoreAccountService;

namespace {

/// The store started the way the login page starts it, with an action that counts the main menus.
struct TaptapManagerTest : ::testing::Test {
    GameWorld game;
    int menusOpened = 0;

    // The action captures the fixture by pointer and the manager is reached through a static
    // Instance(), so each test calls this first to make the count go to its own menusOpened.
    TaptapManager& Started() {
        TaptapManager::Instance().Initialize([this] { ++menusOpened; });
        return TaptapManager::Instance();
    }
    static bool DialogOpen(const char* name) { return GameObject::Find(name) != nullptr; }
};

TEST_F(TaptapManagerTest, AKeptAccountIsTakenWithoutDialogCheckOrAction) {
    // The account is written before the store starts, so it is already on disk when Login looks
    // for one.
    KeptAccountFile::Write({"kept-player"});
    TaptapManager& store = Started();
    const auto account = game.Await(store.Login());
    ASSERT_TRUE(account.has_value());
    EXPECT_EQ(account->unionId, "kept-player");
    // The wait gives a dialog that opens late the time to appear; without it the two absence
    // checks below could pass too early.
    game.Run(0.5);
    EXPECT_FALSE(DialogOpen(Services::Store::LoginDialog::kName));
    EXPECT_FALSE(DialogOpen(Services::Store::ComplianceDialog::kName))
        << "no compliance check for a kept account";
    EXPECT_EQ(menusOpened, 0);
    EXPECT_TRUE(game.Await(store.Logged()));
}

TEST_F(TaptapManagerTest, ACancelledOrFailedLoginIsLoggedAndYieldsNothing) {
    TaptapManager& store = Started();
    // Each pair holds the scripted outcome and the tail of the log line expected for it; both
    // rounds use the same started store.
    for (auto [outcome, message] :
         {std::pair{LoginOutcome::Cancelled, "login cancelled by the user"},
          std::pair{LoginOutcome::Failed, "login failed: the store cannot be reached"}}) {
        // A new capture for each round keeps the first round's line out of the second comparison.
        LogCapture log;
        StoreAccountService::ScriptNextLogin(outcome);
        EXPECT_FALSE(game.Await(store.Login()).has_value());
        // The whole list is compared, so a second info line would fail the test as surely as a
        // wrong text.
        EXPECT_EQ(log.Infos(), std::vector<std::string>{std::string("用户登录取消或错误 :") + message});
        game.Run(0.5);
        EXPECT_FALSE(DialogOpen(Services::Store::ComplianceDialog::kName));
        EXPECT_FALSE(game.Await(store.Logged()));
    }
    EXPECT_EQ(menusOpened, 0);
}

TEST_F(TaptapManagerTest, EveryComplianceCodeOpensTheMenuOrRefusesWithItsToastAndALogout) {
    struct Case {
        int code;
        const char* toast;  // nullptr: let in
    };
    // One row for each code under test. Success has no toast, the age limit and the failed request
    // have their own texts, and the remaining five codes share one.
    const Case cases[] = {{ComplianceCode::LoginSuccess, nullptr},
                          {ComplianceCode::AgeLimit, "未满12周岁"},
                          {ComplianceCode::InvalidClientOrNetworkError, "数据请求失败"},
                          {ComplianceCode::Exited, "账号认证失败"},
                          {ComplianceCode::SwitchAccount, "账号认证失败"},
                          {ComplianceCode::PeriodRestriction, "账号认证失败"},
                          {ComplianceCode::DurationLimit, "账号认证失败"},
                          {ComplianceCode::RealNameStopped, "账号认证失败"}};
    TaptapManager& store = Started();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The success case leaves a kept account behind. Without this logout the next Login would
        // take that account, skip the check and never use the scripted code.
        StoreAccountService::Logout();
        // The counter runs on through the cases, so each case is judged by the difference: after
        // LoginSuccess has raised it to 1, AgeLimit must leave it at 1.
        const int menusBefore = menusOpened;
        StoreAccountService::ScriptNextLogin(LoginOutcome::LoggedIn);
        ComplianceService::ScriptNextResult(c.code);
        ASSERT_TRUE(game.Await(store.Login()).has_value())
            << "Login yields the account before the check answers";
        // Long enough for the check to answer, yet short enough that a toast is still on screen
        // when it is read below.
        game.Run(0.2);
        EXPECT_EQ(menusOpened - menusBefore, c.toast ? 0 : 1);
        EXPECT_EQ(GameWorld::VisibleToasts(),
                  c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{});
        EXPECT_EQ(game.Await(store.Logged()), c.toast == nullptr) << "a refusal leaves no kept account";
        // The file is read directly as well, so the answer of Logged() and what is stored on disk
        // have to agree.
        EXPECT_EQ(KeptAccountFile::Read().has_value(), c.toast == nullptr);
        game.Run(2.5);  // the toast is gone before the next case
    }
}

// The menu action is not limited to one call per start: two checked logins after a single
// Initialize give a count of 2. Without the Logout in the loop the second round would take the
// kept account and the count would stay at 1.
TEST_F(TaptapManagerTest, EachAnswerOfSuccessOpensAnotherMenu) {
    TaptapManager& store = Started();
    for (int i = 0; i < 2; ++i) {
        StoreAccountService::Logout();
        StoreAccountService::ScriptNextLogin(LoginOutcome::LoggedIn);
        ComplianceService::ScriptNextResult(ComplianceCode::LoginSuccess);
        game.Await(store.Login());
        game.Run(0.2);
    }
    EXPECT_EQ(menusOpened, 2);
}

TEST_F(TaptapManagerTest, AFailedAccountQueryIsLoggedAndTheStoreLoginFollows) {
    TaptapManager& store = Started();
    LogCapture log;
    // The failure hits the query Login makes before it turns to the store. It is used up there, so
    // the query after the login succeeds and the check can open the menu.
    StoreAccountService::ScriptNextQueryFailure("store unreachable");
    StoreAccountService::ScriptNextLogin(LoginOutcome::LoggedIn);
    ComplianceService::ScriptNextResult(ComplianceCode::LoginSuccess);
    EXPECT_TRUE(game.Await(store.Login()).has_value());
    game.Run(0.2);
    EXPECT_TRUE(log.Contains("本地无有效用户信息"));
    EXPECT_EQ(menusOpened, 1);

    // The first failure is already spent, so a new one is scripted. The login above left a kept
    // account, which makes the false answer come from the failed query and not from a missing
    // account.
    StoreAccountService::ScriptNextQueryFailure("store unreachable");
    EXPECT_FALSE(game.Await(store.Logged())) << "a failed query reads as not logged in";
}

TEST_F(TaptapManagerTest, AFailedQueryAfterTheLoginLogsOutAndStartsNoCheck) {
    TaptapManager& store = Started();
    LogCapture log;
    // The login is held and not awaited here, because it cannot finish until the dialog has been
    // clicked.
    auto login = store.Login();
    ASSERT_TRUE(game.RunUntil([] { return DialogOpen(Services::Store::LoginDialog::kName); }, 1.0));
    // The order matters: an open dialog means the first query is over, so the failure falls on the
    // next one. Scripted before Login, it would hit the first query, as in the test above.
    StoreAccountService::ScriptNextQueryFailure("store unreachable");  // the query that follows the login
    UiTestDriver::Click(GameObject::Find(Services::Store::LoginDialog::kLoginButton)->GetComponent<Button>());
    // The account is still yielded although the query after it fails; the failure shows in the log
    // and in the logout.
    EXPECT_TRUE(game.Await(std::move(login)).has_value());
    game.Run(0.5);
    EXPECT_TRUE(log.Contains("获取 account 信息出现异常：Services::Store::StoreError: store unreachable"));
    EXPECT_FALSE(DialogOpen(Services::Store::ComplianceDialog::kName));
    EXPECT_FALSE(game.Await(store.Logged())) << "the account was logged out";
    EXPECT_EQ(menusOpened, 0);
}

// Nothing is scripted here, so both dialogs open and the clicks supply the answers, first for the
// login and then for the compliance check.
TEST_F(TaptapManagerTest, TheStoreDialogsLogInAndCheckAsThePlayerAnswers) {
    TaptapManager& store = Started();
    auto login = store.Login();
    ASSERT_TRUE(game.RunUntil([] { return DialogOpen(Services::Store::LoginDialog::kName); }, 1.0));
    UiTestDriver::Click(GameObject::Find(Services::Store::LoginDialog::kLoginButton)->GetComponent<Button>());
    ASSERT_TRUE(game.Await(std::move(login)).has_value());
    ASSERT_TRUE(game.RunUntil([] { return DialogOpen(Services::Store::ComplianceDialog::kName); }, 1.0));
    UiTestDriver::Click(
        GameObject::Find(Services::Store::ComplianceDialog::kAdultButton)->GetComponent<Button>());
    game.Run(0.2);
    EXPECT_EQ(menusOpened, 1);
    EXPECT_FALSE(DialogOpen(Services::Store::ComplianceDialog::kName));

    // Removes the account kept by the first login, so that the second Login opens its dialog
    // again.
    StoreAccountService::Logout();
    auto cancelled = store.Login();
    ASSERT_TRUE(game.RunUntil([] { return DialogOpen(Services::Store::LoginDialog::kName); }, 1.0));
    UiTestDriver::Click(
        GameObject::Find(Services::Store::LoginDialog::kCancelButton)->GetComponent<Button>());
    EXPECT_FALSE(game.Await(std::move(cancelled)).has_value());
}

}  // namespace
