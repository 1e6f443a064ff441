/*
 * Checks the account service across simulated launches: what a login leaves on disk, how a damaged
 * or unreadable kept account is handled, and how queries and logins fail. A launch is a Runtime
 * object, while the scratch folder that outlives it plays the device's storage. Service calls
 * return tasks that need frames to complete, so the tests step the Runtime, mostly through Await,
 * before they look at a result. Logins are answered either by a scripted outcome or by clicking
 * the dialog's buttons.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "services/Store/KeptAccountFile.h"
#include "services/Store/LoginDialog.h"
#include "services/Store/StoreAccountService.h"
#include "services/Store/StoreError.h"
#include "services/Ui/ServiceHost.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchDataFolder.h"
#include "tests/support/UiTestDriver.h"

using namespace Engine;
using Services::Store::KeptAccountFile;
using Services::Store::LoginDialog;
using Services::Store::LoginOutcome;
using Services::Store::StoreAccount;
using Services::Store::StoreAccountService;
using Services::Store::StoreError;

namespace {

/// Runs frames until the task is done and gives its result.
template <class T>
T Await(Runtime& runtime, Task<T> task) {
    // The limit of 60 frames keeps a task that never completes from hanging the test run.
    for (int frame = 0; frame < 60 && !task.IsCompleted(); ++frame) runtime.Step();
    // A failed task throws its error from here, which the EXPECT_THROW checks around Await rely
    // on.
    return task.await_resume();
}

void Start() { StoreAccountService::Init({"lumeko0placeholder", "token"}, {{}}); }

TEST(StoreAccountService, TheAccountOfALoginIsKeptForTheNextLaunchUntilLogout) {
    ScratchDataFolder device;
    std::string unionId;
    {
        // Leaving this block destroys the Runtime and so ends the first launch, but the data
        // folder stays for the next one.
        Runtime launch;
        Start();
        EXPECT_FALSE(Await(launch, StoreAccountService::GetCurrentAccount()).has_value());
        // The scripted outcome answers the coming login, so no button has to be clicked and no
        // EventSystem is added.
        StoreAccountService::ScriptNextLogin(LoginOutcome::LoggedIn);
        unionId = Await(launch, StoreAccountService::LoginWithScopes({"public_profile"})).unionId;
        EXPECT_EQ(unionId.size(), 32u);
    }
    // Storing the account must leave no temporary file beside the real one.
    EXPECT_FALSE(std::filesystem::exists(device.path() / (std::string(KeptAccountFile::kFileName) + ".tmp")));
    {
        Runtime nextLaunch;
        device.Reopen();
        Start();
        const std::optional<StoreAccount> kept = Await(nextLaunch, StoreAccountService::GetCurrentAccount());
        ASSERT_TRUE(kept.has_value());
        EXPECT_EQ(kept->unionId, unionId);
        StoreAccountService::Logout();
        EXPECT_FALSE(Await(nextLaunch, StoreAccountService::GetCurrentAccount()).has_value());
    }
    // A third launch shows that the logout holds beyond the run in which it was called.
    Runtime afterLogout;
    Start();
    EXPECT_FALSE(Await(afterLogout, StoreAccountService::GetCurrentAccount()).has_value());
}

// Each case puts something in the place of the kept file, starts the service, logs in and then
// checks three things: the account first reported, the error lines, and what lies on disk
// afterwards.
TEST(StoreAccountService, AKeptAccountIsReadOrLoggedOnceAndNeverLostToTheNextLogin) {
    enum class Kept { Nothing, Folder, File };
    struct Case {
        const char* what;
        Kept kept;
        std::string text;
        std::optional<StoreAccount> account;
        const char* error;  // what the one error line says; null for none
    };
    // Columns in the expected errors count from 1. The text cut inside the id has 21 characters,
    // so its missing quote is noticed at column 22; in the nested text the inner opening brace is
    // character 36.
    const Case cases[] = {
        {"missing", Kept::Nothing, "", std::nullopt, nullptr},
        {"good", Kept::File, R"({"unionId": "kept-player"})", StoreAccount{"kept-player"}, nullptr},
        // Unreadable even as root, whatever the modes.
        {"a folder", Kept::Folder, "", std::nullopt, "left alone"},
        {"empty", Kept::File, "", std::nullopt, "is damaged (line 1, column 1: syntax error"},
        {"not JSON", Kept::File, "{not json", std::nullopt,
         "is damaged (line 1, column 3: syntax error while parsing object key - invalid literal"},
        {"cut inside the id", Kept::File, "{\"unionId\": \"kept-pla", std::nullopt,
         "is damaged (line 1, column 22: syntax error while parsing value - invalid string: missing closing "
         "quote"},
        {"nested", Kept::File, R"({"unionId": "kept-player", "more": {}})", std::nullopt,
         "is damaged (line 1, column 36: lists or objects nested more than 1 deep"},
        {"an array", Kept::File, "[1, 2]", std::nullopt,
         "is damaged (no object with a non-empty text 'unionId')"},
        {"a number for the id", Kept::File, R"({"unionId": 7})", std::nullopt, "is damaged (no object"},
        {"an empty id", Kept::File, R"({"unionId": ""})", std::nullopt, "is damaged (no object"},
        {"no id", Kept::File, R"({"name": "x"})", std::nullopt, "is damaged (no object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, so that no file or login of the case before can leak into
        // this one.
        ScratchDataFolder device;
        const std::filesystem::path file = device.path() / KeptAccountFile::kFileName;
        if (c.kept == Kept::Folder) std::filesystem::create_directories(file);
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the service starts. Binary mode keeps the bytes exact for the comparison with the
        // set-aside copy.
        if (c.kept == Kept::File) std::ofstream(file, std::ios::binary) << c.text;
        Runtime launch;
        // Has to exist before Start, so that an error is caught whether the start or the first
        // query logs it.
        LogCapture log;
        Start();
        EXPECT_EQ(Await(launch, StoreAccountService::GetCurrentAccount()), c.account);
        // The login must succeed in every case, even where a folder blocks the place of the file;
        // the account then holds for this run only.
        StoreAccountService::ScriptNextLogin(LoginOutcome::LoggedIn);
        const StoreAccount login = Await(launch, StoreAccountService::LoginWithScopes({"public_profile"}));
        EXPECT_EQ(Await(launch, StoreAccountService::GetCurrentAccount()), login) << "kept for this run";

        // The count covers the start, both queries and the login, so a problem logged again at a
        // later step would show up as a second line.
        EXPECT_EQ(log.Errors().size(), c.error ? 1u : 0u);
        // EXPECT lets the test go on after a wrong count, so the list is checked before its first
        // entry is read.
        if (c.error && !log.Errors().empty()) {
            EXPECT_NE(log.Errors()[0].find(c.error), std::string::npos) << log.Errors()[0];
            // This beginning is shared by the whole id and the cut one, so the search finds either
            // of them in the message.
            EXPECT_EQ(log.Errors()[0].find("kept-pla"), std::string::npos) << "the account is not quoted";
            EXPECT_NE(log.Errors()[0].find(file.string()), std::string::npos) << log.Errors()[0];
        }
        // Neither the login nor the logout may replace or delete the folder. The case ends here
        // because there is no file to set aside or read back.
        if (c.kept == Kept::Folder) {
            StoreAccountService::Logout();
            EXPECT_TRUE(std::filesystem::is_directory(file)) << "what could not be read is left as it was";
            continue;
        }
        // A damaged file must survive byte for byte under the added ending, although the login has
        // since written a new file under the old name.
        if (c.error) {
            std::ifstream aside(file.string() + ".damaged", std::ios::binary);
            EXPECT_TRUE(aside.is_open()) << "the damaged file is kept aside";
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), c.text);
        }
        // Reads the file directly, so an account that the service merely remembers would not be
        // enough.
        EXPECT_EQ(KeptAccountFile::Read(), login) << "the login is kept for the next launch";
    }
}

// Start is left out on purpose. Both calls still return a task instead of throwing, and the
// StoreError comes out when the task's result is taken.
TEST(StoreAccountService, QueriesAndLoginsBeforeTheStartFailLater) {
    ScratchDataFolder device;
    Runtime launch;
    auto query = StoreAccountService::GetCurrentAccount();
    auto login = StoreAccountService::LoginWithScopes({"public_profile"});
    // Checked before any frame has run, since Await would step the Runtime.
    EXPECT_FALSE(query.IsCompleted()) << "answers arrive on a later frame";
    EXPECT_THROW(Await(launch, std::move(query)), StoreError);
    EXPECT_THROW(Await(launch, std::move(login)), StoreError);
}

TEST(StoreAccountService, OneLoginDialogAtATimeAndALoginAskedMeanwhileFailsWithItsCode) {
    ScratchDataFolder device;
    Runtime launch;
    // The dialog is answered by real clicks here, and UiTestDriver::Click refuses to work without
    // this module.
    launch.AddModule<EventSystem>();
    Start();
    // Counts the direct children of the dialog layer by name, so a second login dialog would be
    // seen even if it lay exactly over the first.
    const auto dialogs = [] {
        Transform* layer = Services::Ui::ServiceHost::Get().DialogLayer();
        int shown = 0;
        for (int i = 0; i < layer->childCount(); ++i)
            shown += layer->GetChild(i)->gameObject()->name == LoginDialog::kName ? 1 : 0;
        return shown;
    };
    // Whichever way the dialog is answered, the store takes the next login again.
    for (const char* answer : {LoginDialog::kCancelButton, LoginDialog::kLoginButton}) {
        SCOPED_TRACE(answer);
        // Both logins are asked for before a frame runs, so the second one meets the first still
        // unanswered.
        auto first = StoreAccountService::LoginWithScopes({"public_profile"});
        auto second = StoreAccountService::LoginWithScopes({"public_profile"});
        launch.StepFrames(2);
        EXPECT_EQ(dialogs(), 1);
        ASSERT_TRUE(second.IsCompleted()) << "the second login is refused at once";
        // Caught by hand rather than with EXPECT_THROW, because both the code and the message of
        // the error are examined.
        try {
            second.await_resume();
            ADD_FAILURE() << "the second login went through";
        } catch (const StoreError& error) {
            EXPECT_EQ(error.Code(), StoreError::kLoginInProgress);
            EXPECT_NE(std::string(error.what()).find(std::to_string(StoreError::kLoginInProgress)),
                      std::string::npos)
                << "the code is in the message the game logs: " << error.what();
        }
        // Answers the first login, which the refusal of the second must have left open and
        // working.
        ASSERT_TRUE(UiTestDriver::Click(GameObject::Find(answer)->GetComponent<Button>()));
        launch.StepFrames(2);
        ASSERT_TRUE(first.IsCompleted());
        // Compares pointers, not texts, which is enough because the loop takes its values from
        // these same constants. Logging in gives an account with a 32-character id; cancelling
        // makes the task throw.
        if (answer == LoginDialog::kLoginButton)
            EXPECT_EQ(first.await_resume().unionId.size(), 32u);
        else
            EXPECT_THROW(first.await_resume(), StoreError);
        // The dialog must be gone before the next round, which again expects to count exactly one.
        EXPECT_EQ(dialogs(), 0);
    }
}

}  // namespace
