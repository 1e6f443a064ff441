// The way into the game as a player meets it on a new phone, then on the next launch: the store's
// own dialogs answered as an adult would, and the account the store keeps.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/Components/UI/Main/LoginPage.h"
#include "game/Components/UI/Main/MainPage.h"
#include "services/Store/ComplianceDialog.h"
#include "services/Store/LoginDialog.h"
#include "tests/fixtures/GameWorld.h"
#include "tests/support/ScratchDataFolder.h"
#include "tests/support/UiTestDriver.h"

using namespace Engine;
using Components::UI::Main::LoginPage;
using Components::UI::Main::MainPage;

namespace {

// Gives false when no object has that name, so a missing button fails the caller's ASSERT_TRUE
// instead of being dereferenced.
bool Tap(const char* name) {
    GameObject* object = GameObject::Find(name);
    return object && UiTestDriver::Click(object->GetComponent<Button>());
}

bool OnScreen(const char* name) { return GameObject::Find(name) != nullptr; }

// Finds the menu by its component type. The scene must already hold a "Canvas", because the
// lookup's result is used directly.
bool MainMenuOpen() { return GameObject::Find("Canvas")->GetComponentInChildren<MainPage>() != nullptr; }

TEST(LoginFlow, ANewPlayerAgreesLogsInAndPassesTheCheckAndTheNextLaunchGoesStraightToTheMenu) {
    // Declared outside the first launch's block, so it outlives that world and hands what was
    // stored there to the second launch.
    ScratchDataFolder phone;
    {
        // The block destroys this world before the next is built, as closing the app would.
        GameWorld firstLaunch(true, std::make_unique<NullBackend>(), false);
        firstLaunch.Run(0.5);
        ASSERT_TRUE(Tap(LoginPage::Key::AgreeBtn));
        ASSERT_TRUE(Tap(LoginPage::Key::TapTapBtn));
        ASSERT_TRUE(firstLaunch.RunUntil([] { return OnScreen(Services::Store::LoginDialog::kName); }, 2.0));
        ASSERT_TRUE(Tap(Services::Store::LoginDialog::kLoginButton));
        ASSERT_TRUE(
            firstLaunch.RunUntil([] { return OnScreen(Services::Store::ComplianceDialog::kName); }, 2.0));
        // Guards the order of the steps: logging in alone must not open the menu while the age
        // check is still unanswered.
        EXPECT_FALSE(MainMenuOpen()) << "the menu waits for the check";
        ASSERT_TRUE(Tap(Services::Store::ComplianceDialog::kAdultButton));
        ASSERT_TRUE(firstLaunch.RunUntil(MainMenuOpen, 2.0));
        EXPECT_EQ(GameObject::Find("Canvas")->GetComponentInChildren<LoginPage>(), nullptr);
    }
    // Built with the same arguments as the first launch, so only the data folder can make it
    // behave differently. Nothing is tapped from here on.
    GameWorld nextLaunch(true, std::make_unique<NullBackend>(), false);
    ASSERT_TRUE(nextLaunch.RunUntil(MainMenuOpen, 1.0)) << "agreement and account were kept";
    EXPECT_FALSE(OnScreen(Services::Store::LoginDialog::kName));
    EXPECT_FALSE(OnScreen(Services::Store::ComplianceDialog::kName));
}

}  // namespace
