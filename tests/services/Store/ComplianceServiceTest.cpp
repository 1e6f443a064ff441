/*
 * Runs the compliance check through its real dialog and compares the codes that reach the
 * registered callback with the expected ones. The fixture starts the account service before it
 * registers the callback, and a test then calls Startup and steps frames so that the dialog or the
 * code can arrive. The codes gather in one list in the fixture, so a test that runs several checks
 * clears it in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "services/Store/ComplianceCode.h"
#include "services/Store/ComplianceDialog.h"
#include "services/Store/ComplianceService.h"
#include "services/Store/StoreAccountService.h"
#include "services/Store/StoreError.h"
#include "tests/support/ScratchDataFolder.h"
#include "tests/support/UiTestDriver.h"

using namespace Engine;
using Services::Store::ComplianceCode;
using Services::Store::ComplianceDialog;
using Services::Store::ComplianceService;
using Services::Store::StoreAccountService;

namespace {

/// The store started with the game's compliance option; every answer is recorded.
struct ComplianceServiceTest : ::testing::Test {
    ScratchDataFolder device;
    Runtime runtime;
    std::vector<int> codes;

    void SetUp() override {
        runtime.AddModule<EventSystem>();
        StoreAccountService::Init({"lumeko0placeholder", "token"},
                                  {{.showSwitchAccount = false, .useAgeRange = true}});
        ComplianceService::RegisterCallback([this](int code, const std::string&) { codes.push_back(code); });
    }
    // Two frames pass before the lookup so that the dialog can appear, and two after the click so
    // that the answer can arrive and the dialog can go. A failed ASSERT here leaves only this
    // helper; the calling test goes on.
    void Press(const char* button) {
        runtime.StepFrames(2);
        ASSERT_NE(GameObject::Find(button), nullptr) << button;
        UiTestDriver::Click(GameObject::Find(button)->GetComponent<Button>());
        runtime.StepFrames(2);
    }
};

TEST_F(ComplianceServiceTest, EachAnswerOfTheDialogGivesItsCodeOnceAndClosesIt) {
    const std::pair<const char*, int> answers[] = {
        {ComplianceDialog::kAdultButton, ComplianceCode::LoginSuccess},
        {ComplianceDialog::kUnder12Button, ComplianceCode::AgeLimit},
        {ComplianceDialog::kExitButton, ComplianceCode::Exited},
        {ComplianceDialog::kCloseButton, ComplianceCode::RealNameStopped}};
    for (auto [button, code] : answers) {
        SCOPED_TRACE(button);
        codes.clear();
        ComplianceService::Startup("player");
        Press(button);
        // Comparing the whole list catches a missing answer as well as one reported twice.
        EXPECT_EQ(codes, std::vector<int>{code});
        EXPECT_EQ(GameObject::Find(ComplianceDialog::kName), nullptr);
    }
    ComplianceService::Startup("player");
    runtime.StepFrames(2);
    EXPECT_EQ(GameObject::Find(ComplianceDialog::kSwitchButton), nullptr)
        << "the game asked for no account switch";
}

TEST_F(ComplianceServiceTest, ABadClientGetsItsCodeAndACheckWithoutAccountIsRefused) {
    // Starts the service again with an empty client; the callback registered in SetUp still gets
    // the code.
    StoreAccountService::Init({"", ""}, {{}});
    ComplianceService::Startup("player");
    runtime.StepFrames(2);
    EXPECT_EQ(codes, std::vector<int>{ComplianceCode::InvalidClientOrNetworkError});
    // A missing account is thrown at the call itself instead of arriving as a code.
    EXPECT_THROW(ComplianceService::Startup(""), Services::Store::StoreError);
}

}  // namespace
