/*
 * Opens the shop from the main page's button and drives one of its cards directly through
 * UpdateUI. The first test swaps in a follower table with a made-up kind and compares the card's
 * texts and icon with it. The second fills the same card twice and counts the buy callbacks that a
 * single click sets off.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Components/UI/SpiritShop/NewGoodItem.h"
#include "game/Components/UI/SpiritShop/SpiritShop.h"
#include "tests/fixtures/MenuWorld.h"

using namespace Engine;
using Components::UI::Main::MainPage;
using Components::UI::SpiritShop::NewGoodItem;
using Components::UI::SpiritShop::SpiritShop;

namespace {

struct SpiritShopTest : ::testing::Test {
    MenuWorld menu;
    SpiritShop* shop = nullptr;

    void Open() {
        // Cards reads shop without a check, so a test has to call Open first.
        shop = menu.OpenWindow<SpiritShop>(MainPage::Key::SpiritShopBtn);
        ASSERT_TRUE(shop);
    }
    [[nodiscard]] std::vector<NewGoodItem*> Cards() const {
        return shop->gameObject()->GetComponentsInChildren<NewGoodItem>();
    }
    static std::vector<std::string> Texts(const NewGoodItem* card) {
        std::vector<std::string> texts;
        // The order here is the order of the expected lists: name, attack, health, range, price.
        for (const char* key :
             {NewGoodItem::Key::NameText, NewGoodItem::Key::AttackText, NewGoodItem::Key::HealthText,
              NewGoodItem::Key::RangeText, NewGoodItem::Key::Price})
            texts.push_back(MenuWorld::Part<Text>(card, key)->text);
        return texts;
    }
};

TEST_F(SpiritShopTest, ACardShowsTheKindsBaseStatsAndTheFixedPrice) {
    // The edit is made on a copy and the manager is then pointed at it, so the table it held
    // before stays unchanged.
    auto table = std::make_shared<Configs::FollowerConfigs>(*menu.root->ConfigManager()->followerConfigs);
    Configs::FollowerConfig kind = table->configs.front();
    kind.id = "test-kind";
    kind.name = "试鬼";
    kind.attack = 12.5f;
    kind.extraAttack = 9.0f;  // no level enters the offer
    kind.health = 300;
    kind.range = 4.0f;
    table->configs.push_back(kind);
    menu.root->ConfigManager()->followerConfigs = table;
    Open();

    NewGoodItem* card = Cards().front();
    card->UpdateUI("test-kind", nullptr);
    // Numbers appear without trailing zeros, so 4.0 reads "4" while 12.5 keeps its fraction. The
    // price of 100 comes from no field set above.
    EXPECT_EQ(Texts(card), (std::vector<std::string>{"试鬼", "攻击力12.5", "生命值300", "射程4", "100"}));
    EXPECT_EQ(MenuWorld::Part<Image>(card, NewGoodItem::Key::Icon)->sprite, kind.icon);

    // A kind the table does not know leaves the card as it was.
    card->UpdateUI("no-such-kind", nullptr);
    EXPECT_EQ(Texts(card)[0], "试鬼");
}

TEST_F(SpiritShopTest, EveryFillAddsOneMoreBuyListener) {
    Open();
    NewGoodItem* card = Cards().front();
    std::vector<std::pair<int, NewGoodItem*>> calls;
    const std::string id = menu.root->ConfigManager()->followerConfigs->configs[1].id;
    // The two callbacks differ only in the number they record, which shows both who was called and
    // in what order.
    card->UpdateUI(id, [&](NewGoodItem* bought) { calls.emplace_back(1, bought); });
    card->UpdateUI(id, [&](NewGoodItem* bought) { calls.emplace_back(2, bought); });
    ASSERT_TRUE(UiTestDriver::Click(MenuWorld::Part<Button>(card, NewGoodItem::Key::BuyBtn)));
    // One click gives two calls, oldest first, each handed the clicked card: a refill adds its
    // listener and leaves the earlier one in place.
    EXPECT_EQ(calls, (std::vector<std::pair<int, NewGoodItem*>>{{1, card}, {2, card}}));
}

}  // namespace
