// The result page counts down in real time while the game stands still.
#include <gtest/gtest.h>

#include "content/Templates/BattleTemplates.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/Components/FightOverPage.h"
#include "tests/fixtures/GameWorld.h"

using namespace Engine;

namespace {

// For both results the page is filled once, then followed frame by frame, and its "Time" text is
// recorded at each change.
TEST(FightOverPage, CountsFiveToOneInRealTimeWhileTheGameStandsStill) {
    struct Case {
        bool isPlayer;
        const char* des;
    };
    // The flag reads as the side that was beaten: false gives the winning text, true the losing
    // one.
    for (const Case c : {Case{false, "你赢了"}, Case{true, "你输了"}}) {
        GameWorld game;
        auto* page = Object::Instantiate(Content::BattleTemplates::BuildFightOverPage(),
                                         GameObject::Find("Canvas")->transform())
                         ->GetComponent<Components::FightOverPage>();
        const auto text = [page](const char* key) {
            return page->transform()->Find(key)->gameObject()->GetComponent<Text>()->text;
        };
        page->SetData(c.isPlayer);
        EXPECT_EQ(text("Des"), c.des);
        std::vector<std::string> shown{text("Time")};
        const double start = Time::unscaledTimeAsDouble();
        // At 60 frames a second this covers seven seconds, two more than the count needs, so a "0"
        // or a restart after "1" would also be recorded.
        for (int frame = 0; frame < 60 * 7; ++frame) {
            game.runtime.Step();
            if (text("Time") != shown.back()) {
                shown.push_back(text("Time"));
                // The n-th change is due n seconds after the start: "4" makes the list two long,
                // so it must come at 1 s, give or take three frames.
                EXPECT_NEAR(Time::unscaledTimeAsDouble() - start, static_cast<double>(shown.size() - 1),
                            0.05);
            }
        }
        EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
        EXPECT_EQ(Time::timeScale(), 0.0f) << "the page leaves the game stopped";
        Time::SetTimeScale(1.0f);
    }
}

}  // namespace
