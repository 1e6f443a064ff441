#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "engine/core/Runtime.h"
#include "services/Store/KeptAccountFile.h"
#include "services/Store/StoreAccountService.h"
#include "services/Store/StoreError.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchDataFolder.h"

using namespace Engine;
using Services::Store::KeptAccountFile;
using Services::Store::LoginOutcome;
using Services::Store::StoreAccount;
using Services::Store::StoreAccountService;
using Services::Store::StoreError;

namespace {

/// Runs frames until the task is done and gives its result.
template <class T>
T Await(Runtime& runtime, Task<T> task) {
    for (int frame = 0; frame < 60 && !task.IsCompleted(); ++frame) runtime.Step();
    return task.await_resume();
}

void Start() { StoreAccountService::Init({"lumeko0placeholder", "token"}, {{}}); }

TEST(StoreAccountService, TheAccountOfALoginIsKeptForTheNextLaunchUntilLogout) {
    ScratchDataFolder device;
    std::string unionId;
    {
        Runtime launch;
        Start();
        EXPECT_FALSE(Await(launch, StoreAccountService::GetCurrentAccount()).has_value());
        StoreAccountService::ScriptNextLogin(LoginOutcome::LoggedIn);
        unionId = Await(launch, StoreAccountService::LoginWithScopes({"public_profile"})).unionId;
        EXPECT_EQ(unionId.size(), 32u);
    }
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
    Runtime afterLogout;
    Start();
    EXPECT_FALSE(Await(afterLogout, StoreAccountService::GetCurrentAccount()).has_value());
}

TEST(StoreAccountService, ADamagedKeptAccountReadsAsNoneWithOneErrorLine) {
    for (const char* text :
         {"", "{not json", "[1, 2]", R"({"unionId": 7})", R"({"unionId": ""})", R"({"name": "x"})"}) {
        SCOPED_TRACE(text);
        ScratchDataFolder device;
        std::ofstream(device.path() / KeptAccountFile::kFileName) << text;
        Runtime launch;
        LogCapture log;
        Start();
        EXPECT_FALSE(Await(launch, StoreAccountService::GetCurrentAccount()).has_value());
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_NE(log.Errors()[0].find("is damaged"), std::string::npos);
    }
}

TEST(StoreAccountService, QueriesAndLoginsBeforeTheStartFailLater) {
    ScratchDataFolder device;
    Runtime launch;
    auto query = StoreAccountService::GetCurrentAccount();
    auto login = StoreAccountService::LoginWithScopes({"public_profile"});
    EXPECT_FALSE(query.IsCompleted()) << "answers arrive on a later frame";
    EXPECT_THROW(Await(launch, std::move(query)), StoreError);
    EXPECT_THROW(Await(launch, std::move(login)), StoreError);
}

}  // namespace
