/*
 * Follows toast clones through their life by stepping the game and reading the children of the
 * Toast object. A clone grows in, rests, rises and is removed after about 2.3 s of scaled time. A
 * newer message hides the older clone at once, yet that clone stays in the list until its own time
 * runs out.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/Components/Manager/MainController.h"
#include "game/Components/UI/Toast.h"
#include "tests/fixtures/GameWorld.h"

using namespace Engine;
using Components::Manager::MainController;

namespace {

struct ToastTest : ::testing::Test {
    GameWorld game;
    // Members are built in declaration order, so game must stay above this line: the controller
    // comes from the scene it loads.
    Components::UI::Toast* toast = MainController::Instance()->Toast();

    /// The toast clones under the Toast object: (message, visible).
    std::vector<std::pair<std::string, bool>> Clones() const {
        std::vector<std::pair<std::string, bool>> out;
        for (int i = 0; i < toast->transform()->childCount(); ++i) {
            GameObject* clone = toast->transform()->GetChild(i)->gameObject();
            // The argument true lets the text of a hidden clone be read as well.
            out.emplace_back(clone->GetComponentInChildren<Text>(true)->text, clone->activeSelf());
        }
        return out;
    }
    // Needs at least one clone, and gives the oldest when there are several.
    Transform* Only() const { return toast->transform()->GetChild(0); }
};

TEST_F(ToastTest, GrowsHoldsForTwoSecondsRisesAndIsGone) {
    toast->Show("能量不足");
    ASSERT_EQ(Clones(), (std::vector<std::pair<std::string, bool>>{{"能量不足", true}}));
    EXPECT_EQ(Only()->localScale().x, 0.0f);
    game.Run(0.31);
    EXPECT_NEAR(Only()->localScale().x, 1.0f, 1e-4f);
    // 0.31 + 1.6 = 1.91 s, so the toast is still at its resting height.
    game.Run(1.6);
    EXPECT_NEAR(Only()->localPosition().y, -220.0f, 1e-3f);
    game.Run(0.2);  // 2.11 s: rising
    EXPECT_GT(Only()->localPosition().y, -220.0f);
    game.Run(0.25);  // 2.36 s
    EXPECT_TRUE(Clones().empty());
}

TEST_F(ToastTest, ANewMessageHidesTheOldOneWhichDiesUnseenOnItsOwnClock) {
    toast->Show("first");
    game.Run(1.0);
    toast->Show("second");
    EXPECT_EQ(Clones(), (std::vector<std::pair<std::string, bool>>{{"first", false}, {"second", true}}));
    // The first toast is now 2.4 s old and gone, while the second, at 1.4 s, is still resting.
    game.Run(1.4);  // the first's 2.3 s are over
    EXPECT_EQ(Clones(), (std::vector<std::pair<std::string, bool>>{{"second", true}}));

    // No frame runs between the two calls, so the hiding must happen inside Show itself.
    toast->Show("a");
    toast->Show("b");
    EXPECT_EQ(Clones().back(), (std::pair<std::string, bool>{"b", true}));
    EXPECT_FALSE(Clones()[Clones().size() - 2].second);
}

TEST_F(ToastTest, TheHoldCountsScaledTime) {
    toast->Show("");
    Time::SetTimeScale(0.0f);
    game.Run(5.0);
    EXPECT_EQ(Clones().size(), 1u) << "paused: the toast waits";
    Time::SetTimeScale(2.0f);
    // 1.2 real seconds at double speed pass the 2.3 s lifetime, which real time alone would not.
    game.Run(1.2);  // 2.4 s of game time
    EXPECT_TRUE(Clones().empty());
}

}  // namespace
