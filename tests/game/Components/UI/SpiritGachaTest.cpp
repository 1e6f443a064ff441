/*
 * Plays the sixteen-card pop-up through simulated taps and checks its rule: the first grade
 * reached three times locks the cards and, about a second later, pays out and closes. Gacha
 * predicts the deal by running the same shuffle from the same seed, so the tests can choose cards
 * by grade with CardOf and turn them with Flip. The pop-up holds the time scale at zero, so
 * waiting is done in real seconds through the world's Run. Two further tests cover the skeleton's
 * animations and the pixels drawn by a software backend.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "content/Art/SpriteLibrary.h"
#include "content/Templates/PopupTemplates.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/SdlBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "tests/fixtures/PopupWorld.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UiTestDriver.h"

using namespace Engine;
using Components::Manager::GameManager;

namespace {

// These strings are the animation names that Flip expects; a grade other than 3 or 2 falls through
// to "b".
const char* FaceOf(int grade) { return grade == 3 ? "s" : grade == 2 ? "a" : "b"; }

/// A dealt gacha whose deck is known: the deal is replayed from the same seed.
struct Gacha {
    PopupWorld& world;
    Ref<GameObject> popup;
    // cards, grades and flipped share one index, so the buttons must come back in the order in
    // which the grades were dealt.
    std::vector<Button*> cards;
    std::vector<int> grades;
    std::vector<bool> flipped = std::vector<bool>(16, false);

    explicit Gacha(PopupWorld& on, std::uint32_t seed = 11) : world(on) {
        Random::InitState(seed);
        // Eight cards of grade 1, five of grade 2 and three of grade 3. The start order matters as
        // much as the seed, since the same shuffle of another order gives another deal.
        grades = {1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3};
        GameManager::Shuffle(grades);
        // The shuffle above has advanced the generator, so it is rewound here. Nothing may draw a
        // random number between this line and the deal, or grades no longer matches the cards.
        Random::InitState(seed);
        popup = world.Open(Content::PopupTemplates::BuildSpiritGacha());
        world.game.runtime.Step();  // the first frame deals
        cards = popup->GetComponentsInChildren<Button>();
    }
    /// The first card of that grade not flipped yet.
    int CardOf(int grade) const {
        for (int i = 0; i < 16; ++i)
            if (grades[i] == grade && !flipped[i]) return i;
        // No card of that grade is left; Flip asserts on the index before using it.
        return -1;
    }
    /// Taps a card and checks that it turns to its grade's face.
    void Flip(int card) {
        // A failed ASSERT returns from Flip only, so the calling test carries on with its next
        // line.
        ASSERT_GE(card, 0);
        ASSERT_TRUE(UiTestDriver::Click(cards[card]));
        flipped[card] = true;
        EXPECT_EQ(cards[card]->GetComponent<SkeletonGraphic>()->state().GetCurrent(0)->animation().name(),
                  FaceOf(grades[card]));
    }
    [[nodiscard]] int OpenCards() const {
        int open = 0;
        for (Button* card : cards) open += card->interactable ? 1 : 0;
        return open;
    }
};

TEST(SpiritGacha, TheFirstGradeFlippedThreeTimesWinsItsSpirit) {
    struct Case {
        std::vector<int> flips;
        int part;
        int spirit;
    };
    // Winning needs three of one grade, not three in a row: in 1, 2, 1, 3, 1 the fifth flip is the
    // third 1. The second case holds two of each grade before its last 3 decides, the longest game
    // possible without a win.
    const Case cases[] = {{{1, 2, 1, 3, 1}, 1, 7}, {{3, 3, 2, 2, 1, 1, 3}, 1, 21}, {{2, 1, 2, 3, 2}, 2, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "stage " << c.part << ", win after " << c.flips.size() << " flips");
        PopupWorld world(c.part);
        // Starting from 2 shows that closing the pop-up sets the scale to 1 and does not bring
        // back the earlier value.
        Time::SetTimeScale(2.0f);  // the HUD's double speed before the pickup
        Gacha gacha(world);
        EXPECT_EQ(Time::timeScale(), 0.0f);
        const float gameTime = Time::time();
        const int spirit = world.manager->Spirit;
        for (std::size_t i = 0; i + 1 < c.flips.size(); ++i) gacha.Flip(gacha.CardOf(c.flips[i]));
        // The last flip is still to come: with five flips, four are done and 16 - 5 + 1 = 12 cards
        // stay open.
        EXPECT_EQ(gacha.OpenCards(), 16 - static_cast<int>(c.flips.size()) + 1) << "no win yet";

        gacha.Flip(gacha.CardOf(c.flips.back()));
        EXPECT_EQ(gacha.OpenCards(), 0) << "the win locks every card";
        // An unflipped grade-1 card remains in each case, as at most three of the eight are
        // turned, so the refused tap comes from the lock and not from an earlier flip.
        EXPECT_FALSE(UiTestDriver::Click(gacha.cards[gacha.CardOf(1)]));
        // The two runs bracket the payout: nothing has changed 0.95 s after the win, and
        // everything has by 1.05 s.
        world.game.Run(0.95);
        EXPECT_EQ(world.manager->Spirit, spirit);
        EXPECT_TRUE(gacha.popup);
        EXPECT_EQ(Time::timeScale(), 0.0f);
        EXPECT_EQ(Time::time(), gameTime) << "the game stood still the whole time";

        world.game.Run(0.1);
        EXPECT_EQ(world.manager->Spirit, spirit + c.spirit);
        EXPECT_EQ(GameWorld::VisibleToasts(),
                  std::vector<std::string>{"获得" + std::to_string(c.spirit) + "点精魄"});
        EXPECT_FALSE(gacha.popup);
        EXPECT_EQ(Time::timeScale(), 1.0f);
    }
}

TEST(SpiritGacha, AFlippedCardCountsOnce) {
    PopupWorld world;
    Gacha gacha(world);
    const int first = gacha.CardOf(1);
    gacha.Flip(first);
    // If a repeated tap counted, these two would complete three of a grade and the pop-up would be
    // gone after the wait below.
    EXPECT_FALSE(UiTestDriver::Click(gacha.cards[first]));
    EXPECT_FALSE(UiTestDriver::Click(gacha.cards[first]));
    gacha.Flip(gacha.CardOf(1));
    world.game.Run(2.0);
    EXPECT_TRUE(gacha.popup) << "two grade-1 cards are not a win";
    EXPECT_EQ(gacha.OpenCards(), 14);

    const int spirit = world.manager->Spirit;
    gacha.Flip(gacha.CardOf(1));
    world.game.Run(1.1);
    EXPECT_EQ(world.manager->Spirit, spirit + 7);
}

TEST(SpiritGachaContent, TheCardSkeletonHasTheThreeFaces) {
    // The capture has to exist before the load so that errors logged while parsing are seen.
    LogCapture log;
    auto card = SkeletonData::LoadFile(std::string(LUMEKO_CONTENT_DIR) + "/skeletons/GachaCard.json",
                                       &Content::Art::SpriteLibrary::Get);
    ASSERT_TRUE(card);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{});
    for (const char* name : {"s", "a", "b"}) EXPECT_TRUE(card->FindAnimation(name)) << name;
}

/// The colour of a screen point (origin bottom-left) of the last frame, as 0xRRGGBB.
std::uint32_t ColourAt(SDL_Surface* image, glm::vec2 point) {
    // Rows in the surface run from the top, so y is mirrored: in an image 1920 high, y = 0 reads
    // row 1919. The point must lie inside the image.
    const int x = static_cast<int>(point.x), y = image->h - 1 - static_cast<int>(point.y);
    Uint32 raw = 0;
    // Pitch counts bytes per row, while x is scaled by four bytes per pixel; the surface must
    // therefore be a 32-bit one.
    std::memcpy(&raw, static_cast<const Uint8*>(image->pixels) + y * image->pitch + x * 4, 4);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(raw, image->format, &r, &g, &b);
    return (Uint32{r} << 16) | (Uint32{g} << 8) | b;
}

TEST(SpiritGachaLook, AFlipTurnsTheTalismanToItsFace) {
    auto backend = SdlBackend::CreateSoftware(1080, 1920);
    ASSERT_TRUE(backend);
    // The pointer is taken before the move below leaves backend empty; the world then owns the
    // backend that draws into it.
    SDL_Surface* frame = backend->surface();
    PopupWorld world(1, std::move(backend));
    Gacha gacha(world);
    world.RunCoarse(0.3);
    auto* renderer = Renderer::Get();
    EXPECT_TRUE(renderer->SaveScreenshot(::testing::TempDir() + "gacha_open.png"));

    const int card = gacha.CardOf(3);
    const glm::vec2 centre = Canvas::ScreenCenterOf(gacha.cards[card]) + glm::vec2(0.0f, -40.0f);
    const std::uint32_t back = ColourAt(frame, centre);
    gacha.Flip(card);
    // One card of each grade is no win, so the pop-up is still open when the second picture is
    // taken.
    gacha.Flip(gacha.CardOf(2));
    gacha.Flip(gacha.CardOf(1));
    world.RunCoarse(0.9);
    EXPECT_TRUE(renderer->SaveScreenshot(::testing::TempDir() + "gacha_flipped.png"));
    EXPECT_NE(ColourAt(frame, centre), back) << "the face shows where the talisman was";
}

}  // namespace
