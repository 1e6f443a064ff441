// A card's tap in a battle: the order of its tests, the payment and the summon, the cooldown of
// every card.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/Components/FollowerCard.h"
#include "tests/fixtures/BattleWorld.h"
#include "tests/support/UiTestDriver.h"

using namespace Engine;

namespace {

struct FollowerCardTest : ::testing::Test {
    // The order of the names fixes the cards: SetUp takes card 0 as PaperMan and card 1 as Imp.
    BattleWorld battle{{"PaperMan", "Imp"}};
    Button* paper = nullptr;
    Button* imp = nullptr;

    void SetUp() override {
        battle.Quiet();
        const auto& cards = battle.run->GameUI()->FollowerCards();
        paper = cards[0]->GetComponent<Button>();
        imp = cards[1]->GetComponent<Button>();
    }
    // Counts followers of both sides, since it looks at the component under "FollowerContent" and
    // not at its owner.
    int Followers() const {
        return static_cast<int>(GameObject::Find("FollowerContent")
                                    ->GetComponentsInChildren<Components::Followers::Follower>()
                                    .size());
    }
};

TEST_F(FollowerCardTest, EnergyIsTestedFirstThenTheSummonsLeftSilently) {
    battle.run->Energy = 1;  // PaperMan costs 2
    // Both tests would now fail, so the single energy toast shows which one comes first.
    battle.run->FollowerData[0]->Count = 0;
    UiTestDriver::Click(paper);
    EXPECT_EQ(battle.Toasts(), std::vector<std::string>{"能量不足"});
    // With 5 energy against a cost of 2, the empty count is what stops this tap; the one toast
    // still listed is the earlier one.
    battle.run->Energy = 5;
    UiTestDriver::Click(paper);
    EXPECT_EQ(battle.Toasts().size(), 1u) << "no summons left: nothing is shown";
    EXPECT_EQ(battle.run->Energy, 5);
    EXPECT_EQ(Followers(), 0);
    EXPECT_TRUE(paper->interactable);
}

TEST_F(FollowerCardTest, EnergyEqualToTheCostSummonsAndEveryCardCoolsDown) {
    battle.run->Energy = 2;
    ASSERT_TRUE(UiTestDriver::Click(paper));
    EXPECT_EQ(battle.run->Energy, 0);
    EXPECT_EQ(battle.run->FollowerData[0]->Count, 2);
    EXPECT_EQ(Followers(), 1);
    EXPECT_FALSE(paper->interactable);
    EXPECT_FALSE(imp->interactable) << "one summon cools down every card";
    // This bounds the cooldown from above: it has to end within 1.4 s of the summon.
    battle.game.Run(1.4);
    EXPECT_TRUE(imp->interactable);
}

TEST_F(FollowerCardTest, OffTheBattleATapDoesNothingNotEvenTheToast) {
    battle.run->IsFight = false;
    // No energy would normally bring the toast, so the empty list shows that the battle flag is
    // tested before the energy.
    battle.run->Energy = 0;
    UiTestDriver::Click(paper);
    EXPECT_TRUE(battle.Toasts().empty());
    battle.run->IsFight = true;
}

}  // namespace
