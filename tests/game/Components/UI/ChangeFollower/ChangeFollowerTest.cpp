/*
 * Opens the window for changing followers from the main page and checks its slots, its list of
 * candidates and its toasts. The profile decides what a new window shows: CurFollowers fills the
 * slots from the left and MaxFollowers sets where they lock. Clicking an unlocked empty slot
 * starts a selection among the owned followers outside the team, or shows a toast if there are
 * none. While a selection runs, other slots and the close button answer with a toast and the
 * window stays. Tests change the profile first, then call Open, and read the cards through LookOf.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Components/Helper/NumberText.h"
#include "game/Components/UI/ChangeFollower/ChangeCard.h"
#include "game/Components/UI/ChangeFollower/ChangeFollower.h"
#include "tests/fixtures/MenuWorld.h"

using namespace Engine;
using Components::Manager::HFollower;
using Components::UI::ChangeFollower::ChangeCard;
using Components::UI::ChangeFollower::ChangeFollower;
using Components::UI::Main::MainPage;

namespace {

// Shown while a selection is running and something other than a candidate is clicked, be it
// another slot or the close button.
constexpr const char* kPickFromAbove = "请从上方选择一个鬼物替换";
constexpr const char* kNoneToSwap = "暂无可替换的鬼物,收集一下再来吧";
// Shown for a click on a slot at or beyond MaxFollowers; no selection starts.
constexpr const char* kLocked = "扩容车厢以上阵更多鬼物";

/// What a card shows.
struct Look {
    std::string need, attack, hp;
    bool icon = false, plus = false;
    float alpha = 1.0f;
    // Compares member by member, so one expectation covers the whole card. The alpha values used,
    // 0.5 and 1, are exact in a float.
    bool operator==(const Look&) const = default;
};
// Lets a failed comparison print the fields of both looks in readable form.
std::ostream& operator<<(std::ostream& out, const Look& look) {
    return out << "{" << look.need << ", " << look.attack << ", " << look.hp << (look.icon ? ", icon" : "")
               << (look.plus ? ", +" : "") << ", alpha " << look.alpha << "}";
}
// An empty and a locked slot differ in alpha alone: both show dashes and the plus, and the locked
// one is half transparent.
const Look kEmpty{"-", "-", "-", false, true, 1.0f};
const Look kLockedLook{"-", "-", "-", false, true, 0.5f};

struct ChangeFollowerTest : ::testing::Test {
    MenuWorld menu;
    // Set by Open and meant for use until Close, after which the window it points to is gone.
    ChangeFollower* window = nullptr;

    // Answers a reference into the loaded table, so its address can be compared with what a card's
    // Config() returns.
    [[nodiscard]] const Configs::FollowerConfig& Kind(std::size_t index) const {
        return menu.root->ConfigManager()->followerConfigs->configs[index];
    }
    void Open() {
        window = menu.OpenWindow<ChangeFollower>(MainPage::Key::ChangeBtn);
        ASSERT_TRUE(window);
    }
    // Slots and candidates are both ChangeCards, so the container they sit in is what tells them
    // apart. The index in this list is the slot number.
    [[nodiscard]] std::vector<ChangeCard*> Slots() const {
        return MenuWorld::PartObject(window, ChangeFollower::Key::CurLayout)
            ->GetComponentsInChildren<ChangeCard>();
    }
    [[nodiscard]] std::vector<ChangeCard*> Candidates() const {
        return MenuWorld::PartObject(window, ChangeFollower::Key::SelectContent)
            ->GetComponentsInChildren<ChangeCard>();
    }
    [[nodiscard]] bool Selecting() const {
        return MenuWorld::PartObject(window, ChangeFollower::Key::SelectView)->activeSelf();
    }
    static Look LookOf(const ChangeCard* card) {
        const auto text = [card](const char* key) { return MenuWorld::Part<Text>(card, key)->text; };
        return {text(ChangeCard::Key::Need),
                text(ChangeCard::Key::Attack),
                text(ChangeCard::Key::Hp),
                MenuWorld::PartObject(card, ChangeCard::Key::Icon)->activeSelf(),
                MenuWorld::PartObject(card, ChangeCard::Key::Add)->activeSelf(),
                card->GetComponent<CanvasGroup>()->alpha};
    }
    /// Clicks, and answers the toasts on screen afterwards (the last one replaces earlier ones).
    std::vector<std::string> ClickAndRead(const Selectable* control) {
        // A click the control does not accept fails the test here, so an empty list of toasts
        // means a click that landed and said nothing.
        EXPECT_TRUE(UiTestDriver::Click(control));
        return GameWorld::VisibleToasts();
    }
    std::vector<std::string> ClickAndRead(const ChangeCard* card) {
        return ClickAndRead(card->GetComponent<Button>());
    }
    void Close() {
        ASSERT_TRUE(UiTestDriver::Click(MenuWorld::Part<Button>(window, ChangeFollower::Key::CloseBtn)));
        // The step lets the closing take effect, so that a count of windows afterwards no longer
        // finds this one.
        menu.game.runtime.Step();
    }
};

TEST_F(ChangeFollowerTest, TheStartTeamFillsSlotZeroAndLocksTheRest) {
    Open();
    const auto slots = Slots();
    ASSERT_EQ(slots.size(), 4u);
    const Configs::FollowerConfig& starter =
        *menu.root->ConfigManager()->followerConfigs->Get(Components::Manager::Player::StartFollowerId);
    EXPECT_EQ(LookOf(slots[0]),
              (Look{std::to_string(starter.need), Components::Helper::NumberText::Of(starter.attack),
                    std::to_string(starter.health), true, false, 1.0f}));
    // Compares addresses: the card must point at the table's own entry, not at an equal copy.
    EXPECT_EQ(slots[0]->Config(), &starter);
    for (std::size_t i = 1; i < slots.size(); ++i) EXPECT_EQ(LookOf(slots[i]), kLockedLook) << "slot " << i;

    EXPECT_EQ(ClickAndRead(slots[2]), std::vector<std::string>{kLocked});
    EXPECT_FALSE(Selecting());
    Close();
    EXPECT_TRUE(MenuWorld::Windows<ChangeFollower>().empty());
}

TEST_F(ChangeFollowerTest, SlotsLockFromMaxFollowersOn) {
    // Slot i is locked when i is not below maxFollowers. With 2, slots 0 and 1 are open and 2 and
    // 3 locked; 9 opens no more than the four slots there are, and 0 or -1 locks them all.
    struct Case {
        int maxFollowers;
        int members;
        std::vector<bool> locked;
    };
    const Case cases[] = {
        {4, 1, {false, false, false, false}}, {9, 2, {false, false, false, false}},
        {0, 1, {true, true, true, true}},     {-1, 0, {true, true, true, true}},
        {2, 3, {false, false, true, true}},  // the third member has no slot
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "MaxFollowers " << c.maxFollowers << ", " << c.members << " members");
        // The profile is set up before Open, so that each case gets a window built from its own
        // values.
        menu.Profile().MaxFollowers = c.maxFollowers;
        menu.Profile().CurFollowers->clear();
        for (int i = 0; i < c.members; ++i) menu.Profile().CurFollowers->push_back({Kind(i).id, 1});
        Open();
        const auto slots = Slots();
        for (std::size_t i = 0; i < slots.size(); ++i) {
            // A team member shows only in an unlocked slot. In the last case member 2 falls on
            // locked slot 2, so that card has the plus and no config.
            const bool member = static_cast<int>(i) < c.members && !c.locked[i];
            EXPECT_EQ(slots[i]->GetComponent<CanvasGroup>()->alpha, c.locked[i] ? 0.5f : 1.0f)
                << "slot " << i;
            EXPECT_EQ(LookOf(slots[i]).plus, !member) << "slot " << i;
            EXPECT_EQ(slots[i]->Config(), member ? &Kind(i) : nullptr) << "slot " << i;
        }
        Close();
    }
}

TEST_F(ChangeFollowerTest, AnEmptySlotWithNothingToSwapInSaysSoAndCanTryAgain) {
    // One member and room for two leave slot 1 unlocked and empty, the state in which a click
    // looks for candidates.
    menu.Profile().MaxFollowers = 2;
    // Every owned follower is in the team already or has level 0.
    menu.Profile().AllFollowers->push_back({Kind(2).id, 0});
    Open();
    ChangeCard* empty = Slots()[1];
    EXPECT_EQ(LookOf(empty), kEmpty);
    // The second click shows that the first refusal left no selection behind: a running one would
    // answer with the text about picking from above.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(ClickAndRead(empty), std::vector<std::string>{kNoneToSwap});
        EXPECT_FALSE(Selecting());
    }
    Close();
    EXPECT_TRUE(MenuWorld::Windows<ChangeFollower>().empty()) << "no selection is left running";
}

TEST_F(ChangeFollowerTest, TheSelectionListsOwnedFollowersNotInTheTeamAndThenHoldsTheWindow) {
    auto& player = menu.Profile();
    player.MaxFollowers = 3;
    // Owned: the team member again, a hanged ghost at level 3, a level-0 kind, an unknown kind, a jiangshi.
    player.AllFollowers->push_back({Kind(2).id, 3});
    player.AllFollowers->push_back({Kind(4).id, 0});
    // An id without an entry in the config table must be passed over, not shown as a blank card.
    player.AllFollowers->push_back({"no-such-kind", 2});
    player.AllFollowers->push_back({Kind(3).id, 1});
    // A copy, not a reference, so that it still holds the old team if a click changes the profile.
    const std::vector<HFollower> teamBefore = *player.CurFollowers;
    Open();
    ChangeCard* empty = Slots()[2];
    EXPECT_TRUE(ClickAndRead(empty).empty());
    EXPECT_TRUE(Selecting());
    menu.game.runtime.Step();  // the grid places the new cards
    const auto candidates = Candidates();
    // Of the owned followers just the level 3 and level 1 entries pass; the team member, the level
    // 0 kind and the unknown id drop out. The two keep their order from AllFollowers.
    ASSERT_EQ(candidates.size(), 2u);
    // Level 3 of attack 10 + 2.5 per level and health 70 + 14 per level.
    const Configs::FollowerConfig& hanged = Kind(2);
    // Pins the table values behind the literal "15" below: level 3 is two steps above level 1, so
    // 10 + 2 x 2.5 = 15. If the table changes, the test stops here and not at a puzzling text.
    ASSERT_EQ(hanged.attack, 10.0f);
    ASSERT_EQ(hanged.extraAttack, 2.5f);
    EXPECT_EQ(LookOf(candidates[0]),
              (Look{std::to_string(hanged.need), "15", std::to_string(hanged.health + 2 * hanged.extraHealth),
                    true, false, 1.0f}));
    EXPECT_EQ(candidates[0]->Config(), &hanged);
    EXPECT_EQ(candidates[0]->Level(), 3);
    EXPECT_EQ(candidates[1]->Config(), &Kind(3));
    EXPECT_EQ(LookOf(candidates[1]).attack, Components::Helper::NumberText::Of(Kind(3).attack)) << "level 1";
    // Cards the grid has not placed would share one centre, and a click could not tell them apart.
    EXPECT_NE(Canvas::ScreenCenterOf(candidates[0]), Canvas::ScreenCenterOf(candidates[1]));

    // Picking a candidate swaps nothing in, and the selection can never end.
    EXPECT_TRUE(ClickAndRead(candidates[0]).empty());
    ASSERT_EQ(player.CurFollowers->size(), teamBefore.size());
    EXPECT_EQ(player.CurFollowers->front().FollowerID, teamBefore.front().FollowerID);
    EXPECT_EQ(LookOf(empty), kEmpty);
    EXPECT_EQ(ClickAndRead(Slots()[1]), std::vector<std::string>{kPickFromAbove});
    // The next click expects the same text again, so the first toast has to be gone for the new
    // one to prove anything.
    menu.game.Run(3.0);
    EXPECT_EQ(ClickAndRead(MenuWorld::Part<Button>(window, ChangeFollower::Key::CloseBtn)),
              std::vector<std::string>{kPickFromAbove});
    // If the click had closed the window, this step would carry it out; the counts below are worth
    // reading only after it.
    menu.game.runtime.Step();
    EXPECT_EQ(MenuWorld::Windows<ChangeFollower>().size(), 1u);
    EXPECT_EQ(Candidates().size(), 2u);
}

}  // namespace
