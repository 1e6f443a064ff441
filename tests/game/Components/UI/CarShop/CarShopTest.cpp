#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Components/UI/CarShop/AttackItem.h"
#include "game/Components/UI/CarShop/CarShop.h"
#include "game/Components/UI/CarShop/HealthItem.h"
#include "game/Components/UI/CarShop/SkillItem.h"
#include "game/Components/UI/CarShop/SpaceItem.h"
#include "game/Configs/PlayerConfigs.h"
#include "tests/fixtures/MenuWorld.h"

using namespace Engine;
using Components::UI::CarShop::CarShop;
using Components::UI::CarShop::UpgradeRow;
using Components::UI::Main::MainPage;

namespace {

/// A player-level table of three rows with values that show the number formats.
std::shared_ptr<const Configs::PlayerConfigs> ThreeLevels() {
    auto table = std::make_shared<Configs::PlayerConfigs>();
    table->configs = {
        {1, {10, 1.0f, 0.05f, 0}, {300, 0.02f, 0}, {2.0f, 2, 3, 0}},
        {2, {15, 1.25f, 0.15f, 0}, {360, 0.25f, 0}, {2.5f, 3, 4, 0}},
        {3, {21, 1.5f, 0.25f, 0}, {430, 0.3f, 0}, {3.125f, 3, 5, 0}},
    };
    return table;
}

struct CarShopTest : ::testing::Test {
    MenuWorld menu;

    CarShopTest() { menu.root->ConfigManager()->playerConfigs = ThreeLevels(); }

    /// Opens a new vehicle shop with the profile as it is now.
    CarShop* Open() { return menu.OpenWindow<CarShop>(MainPage::Key::CarShopBtn); }
    /// The texts of a row: price, level, then its lines ("Attr", "Attr1", "Attr2" as the row has them).
    template <class Row>
    static std::vector<std::string> Texts(CarShop* shop) {
        auto* row = shop->gameObject()->GetComponentInChildren<Row>();
        std::vector<std::string> texts;
        for (const char* key : {UpgradeRow::Key::Price, UpgradeRow::Key::Level, UpgradeRow::Key::Attr,
                                UpgradeRow::Key::Attr1, UpgradeRow::Key::Attr2})
            if (GameObject* part = Lookup(row, key)) texts.push_back(part->GetComponent<Text>()->text);
        return texts;
    }
    /// A row's part, or nullptr for a key the row does not have (without the collector's error line).
    static GameObject* Lookup(const Component* row, const char* key) {
        for (const auto& entry : row->GetComponent<Orvane::Tool::ReferenceCollector>()->data)
            if (entry.Key() == key) return dynamic_cast<GameObject*>(entry.GameObject());
        return nullptr;
    }
    template <class Row>
    static Button* BuyButton(CarShop* shop) {
        return MenuWorld::Part<Button>(shop->gameObject()->GetComponentInChildren<Row>(),
                                       UpgradeRow::Key::BuyBtn);
    }
    static std::string Caption(Button* button) {
        return button->gameObject()->GetComponentInChildren<Text>()->text;
    }
    void CloseAll() {
        for (CarShop* shop : MenuWorld::Windows<CarShop>()) Object::Destroy(shop->gameObject());
        menu.game.runtime.Step();
    }
};

TEST_F(CarShopTest, RowsShowTheCurrentAndNextLevelUntilTheTableEnds) {
    auto& player = menu.Profile();
    player.AttackLevel = player.HealthLevel = player.SkillLevel = 2;
    player.AttackUpgradeCost = 40;
    player.HealthUpgradeCost = 7;
    player.SkillUpgradeCost = 0;
    player.MaxFollowers = 3;
    player.MaxFollowersUpgradeCost = 12;
    CarShop* shop = Open();
    ASSERT_TRUE(shop);
    using Components::UI::CarShop::AttackItem, Components::UI::CarShop::HealthItem,
        Components::UI::CarShop::SkillItem, Components::UI::CarShop::SpaceItem;
    // 0.15 x 100 in single precision is 15.000001: seven significant digits make it 15.
    EXPECT_EQ(Texts<AttackItem>(shop),
              (std::vector<std::string>{"￥40", "2", "符咒攻击力15->21", "符咒攻击速度1.25->1.5",
                                        "符咒暴击率15%->25%"}));
    EXPECT_EQ(Texts<HealthItem>(shop),
              (std::vector<std::string>{"￥7", "2", "最大生命360->430", "闪避概率25%->30%"}));
    EXPECT_EQ(Texts<SkillItem>(shop), (std::vector<std::string>{"￥0", "2", "技能伤害倍率2.5->3.125",
                                                                "技能范围3->3", "技能消耗4->5"}));
    EXPECT_EQ(Texts<SpaceItem>(shop), (std::vector<std::string>{"￥12", "3", "上阵尸从3->4"}));
    for (Button* buy : {BuyButton<AttackItem>(shop), BuyButton<SpaceItem>(shop)}) {
        EXPECT_EQ(Caption(buy), "即刻下单");
        EXPECT_TRUE(buy->interactable);
    }

    CloseAll();
    player.AttackLevel = player.HealthLevel = player.SkillLevel = 3;
    player.MaxFollowers = 4;
    shop = Open();
    EXPECT_EQ(Texts<AttackItem>(shop),
              (std::vector<std::string>{"-", "3", "符咒攻击力21", "符咒攻击速度1.5", "符咒暴击率25%"}));
    EXPECT_EQ(Texts<HealthItem>(shop), (std::vector<std::string>{"-", "3", "最大生命430", "闪避概率30%"}));
    EXPECT_EQ(Texts<SkillItem>(shop),
              (std::vector<std::string>{"-", "3", "技能伤害倍率3.125", "技能范围3", "技能消耗5"}));
    EXPECT_EQ(Texts<SpaceItem>(shop), (std::vector<std::string>{"-", "4", "上阵尸从4"}));

    CloseAll();
    player.MaxFollowers = 5;
    shop = Open();
    EXPECT_EQ(Texts<SpaceItem>(shop), (std::vector<std::string>{"-", "5", "上阵尸从5"}));
}

TEST_F(CarShopTest, AMaxedRowSaysSoAndTakesNoClicks) {
    menu.Profile().AttackLevel = 3;
    menu.Profile().Coin = 100;
    CarShop* shop = Open();
    Button* buy = BuyButton<Components::UI::CarShop::AttackItem>(shop);
    EXPECT_EQ(Caption(buy), "已满级");
    EXPECT_FALSE(UiTestDriver::Click(buy));
    EXPECT_TRUE(GameWorld::VisibleToasts().empty());
}

TEST_F(CarShopTest, BuyingTestsThePriceAndChangesNothing) {
    using Components::UI::CarShop::AttackItem, Components::UI::CarShop::SpaceItem;
    auto& player = menu.Profile();  // the start values: every price 1 but the carriage's 0, no tickets
    CarShop* shop = Open();
    const auto attackBefore = Texts<AttackItem>(shop);

    // Short of tickets: the toast, and no redraw (the level changed behind the row's back stays unseen).
    player.AttackLevel = 2;
    ASSERT_TRUE(UiTestDriver::Click(BuyButton<AttackItem>(shop)));
    EXPECT_EQ(GameWorld::VisibleToasts(), std::vector<std::string>{"通票不足"});
    EXPECT_EQ(Texts<AttackItem>(shop), attackBefore);

    // Exactly enough: the row redraws from the profile, which the purchase left as it was.
    player.Coin = 1;
    ASSERT_TRUE(UiTestDriver::Click(BuyButton<AttackItem>(shop)));
    EXPECT_EQ(Texts<AttackItem>(shop)[1], "2");
    EXPECT_EQ(player.Coin, 1);
    EXPECT_EQ(player.AttackLevel, 2);

    // A price of 0 is always met.
    player.Coin = 0;
    player.MaxFollowers = 2;
    menu.game.Run(3.0);  // the toast has gone
    ASSERT_TRUE(UiTestDriver::Click(BuyButton<SpaceItem>(shop)));
    EXPECT_EQ(Texts<SpaceItem>(shop), (std::vector<std::string>{"￥0", "2", "上阵尸从2->3"}));
    EXPECT_TRUE(GameWorld::VisibleToasts().empty());
    EXPECT_EQ(player.MaxFollowers, 2);
}

TEST_F(CarShopTest, TheCloseButtonClosesOnlyItsWindow) {
    CarShop* shop = Open();
    ASSERT_TRUE(UiTestDriver::Click(MenuWorld::Part<Button>(shop, CarShop::Key::CloseBtn)));
    menu.game.runtime.Step();
    EXPECT_TRUE(MenuWorld::Windows<CarShop>().empty());
    EXPECT_TRUE(menu.page);
}

}  // namespace
