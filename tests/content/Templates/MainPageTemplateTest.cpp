/*
 * Drives the menu through its own buttons, as a player would, and looks at the windows that open.
 * The first test saves pictures to the test's temporary folder and checks only that the clicks
 * work and the files are written; how they look is left to a person. The second compares the
 * spirit shop's cards with the follower table and closes the window again. Both let the game run
 * or step after a click before they look at the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "content/Behaviours/CloseOnClick.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlBackend.h"
#include "game/Components/Manager/AdManager.h"
#include "game/Components/UI/SpiritShop/NewGoodItem.h"
#include "game/Components/UI/SpiritShop/SpiritShop.h"
#include "game/Components/UI/SpiritShop/UpgradeItem.h"
#include "services/Ads/RewardVideoScreen.h"
#include "tests/fixtures/MenuWorld.h"

using namespace Engine;
using Components::UI::Main::MainPage;
using Components::UI::SpiritShop::NewGoodItem;
using Components::UI::SpiritShop::SpiritShop;

namespace {

/// Draws the menu, each of its windows, the ad and the departure into PNGs, for a look by eye.
TEST(MenuLook, DrawsTheMenuItsWindowsAndTheDeparture) {
    // Draws in software at 1080 by 1920, so the pictures do not depend on a graphics card.
    MenuWorld menu(SdlBackend::CreateSoftware(1080, 1920));
    Renderer* renderer = Renderer::Get();
    const std::string folder = ::testing::TempDir();
    menu.game.Run(0.2);
    EXPECT_TRUE(renderer->SaveScreenshot(folder + "menu_main.png"));

    // Pairs the button that opens a window with the name of its picture.
    const std::pair<const char*, const char*> windows[] = {
        {MainPage::Key::CarShopBtn, "menu_car_shop.png"},
        {MainPage::Key::ChangeBtn, "menu_roster.png"},
        {MainPage::Key::SpiritShopBtn, "menu_spirit_shop.png"}};
    for (const auto& [button, file] : windows) {
        ASSERT_TRUE(UiTestDriver::Click(menu.Button(button)));
        menu.game.Run(0.1);
        EXPECT_TRUE(renderer->SaveScreenshot(folder + file));
        // The window is the newest child of the canvas.
        Object::Destroy(MenuWorld::Canvas()->GetChild(MenuWorld::Canvas()->childCount() - 1)->gameObject());
        // Lets the removal take effect before the next button is clicked, so that each picture
        // shows a single window over the menu.
        menu.game.runtime.Step();
    }
    // The ad button shows the scene's stand-in ad once it is loaded.
    ASSERT_TRUE(menu.game.RunUntil(
        [] { return Components::Manager::AdManager::rewardVideoAd->get() != nullptr; }, 10.0));
    menu.game.Run(1.0);
    ASSERT_TRUE(UiTestDriver::Click(menu.Button(MainPage::Key::AdBtn)));
    menu.game.Run(0.5);
    EXPECT_TRUE(renderer->SaveScreenshot(folder + "menu_ad.png"));
    // The ad is left in two clicks, skip and then close. Each button is looked up only when its
    // turn comes, so the close button is searched for after the skip has been handled.
    ASSERT_TRUE(UiTestDriver::Click(
        GameObject::Find(Services::Ads::RewardVideoScreen::kSkipButton)->GetComponent<Button>()));
    ASSERT_TRUE(UiTestDriver::Click(
        GameObject::Find(Services::Ads::RewardVideoScreen::kCloseButton)->GetComponent<Button>()));
    menu.game.runtime.Step();

    // Comes last, because the steps above need the menu in place and this click starts the
    // departure.
    ASSERT_TRUE(UiTestDriver::Click(menu.Button(MainPage::Key::StartBtn)));
    menu.game.Run(1.2);
    EXPECT_TRUE(renderer->SaveScreenshot(folder + "menu_departure.png"));
}

TEST(SpiritShopContent, OffersTheKindsAfterTheStarterAndClosesByItsButton) {
    MenuWorld menu;
    auto* shop = menu.OpenWindow<SpiritShop>(MainPage::Key::SpiritShopBtn);
    ASSERT_TRUE(shop);
    EXPECT_TRUE(shop->gameObject()->GetComponentInChildren<Components::UI::SpiritShop::UpgradeItem>());
    const auto& kinds = menu.root->ConfigManager()->followerConfigs->configs;
    // The comparison of the cards rests on the starter being the first row, so the test stops here
    // if the table is reordered.
    ASSERT_EQ(kinds.front().id, Components::Manager::Player::StartFollowerId);
    const auto cards = shop->gameObject()->GetComponentsInChildren<NewGoodItem>();
    ASSERT_EQ(cards.size(), 3u);
    // The starter is not for sale, so the cards are one row behind the table: card 0 must show the
    // name of row 1, and card 2 that of row 3.
    for (std::size_t i = 0; i < cards.size(); ++i)
        EXPECT_EQ(MenuWorld::Part<Text>(cards[i], NewGoodItem::Key::NameText)->text, kinds[i + 1].name);

    auto* close = shop->gameObject()->GetComponentInChildren<Content::CloseOnClick>();
    ASSERT_TRUE(close);
    ASSERT_TRUE(UiTestDriver::Click(close->GetComponent<Button>()));
    menu.game.runtime.Step();
    EXPECT_TRUE(MenuWorld::Windows<SpiritShop>().empty());
    // Closing must take away the shop window alone and leave the main page alive.
    EXPECT_TRUE(menu.page);
}

}  // namespace
