/*
 * Tests GameManager::Shuffle: it keeps every element, repeats with the seed and leaves the
 * gameplay random numbers alone. InitState resets both number streams, so each comparison seeds
 * anew before the sequence it repeats. Deck provides a known sorted order, and Draws samples the
 * gameplay stream.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "engine/core/Random.h"
#include "game/Components/Manager/GameManager.h"

using Components::Manager::GameManager;
using Engine::Random;

namespace {

std::vector<int> Deck() {
    std::vector<int> deck(16);
    std::iota(deck.begin(), deck.end(), 0);
    return deck;
}

/// The next few gameplay draws.
std::vector<int> Draws() {
    std::vector<int> draws;
    for (int i = 0; i < 8; ++i) draws.push_back(Random::Range(0, 1000));
    return draws;
}

TEST(Shuffle, ReordersTheListAndKeepsEveryElement) {
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        Random::InitState(seed);
        std::vector<int> deck = Deck();
        GameManager::Shuffle(deck);
        EXPECT_NE(deck, Deck()) << "seed " << seed << " left the deck in order";
        // Sorting brings back 0 to 15 only if no element was lost or doubled.
        std::sort(deck.begin(), deck.end());
        EXPECT_EQ(deck, Deck()) << "seed " << seed;
    }
}

TEST(Shuffle, ReplaysWithTheSeedAndTakesNoGameplayDraws) {
    Random::InitState(7);
    const std::vector<int> unshuffledDraws = Draws();

    Random::InitState(7);
    std::vector<int> first = Deck();
    GameManager::Shuffle(first);
    EXPECT_EQ(Draws(), unshuffledDraws) << "the shuffle moved the gameplay draws";

    // Without this seeding the shuffle stream would go on from where the first shuffle left it.
    Random::InitState(7);
    std::vector<int> again = Deck();
    GameManager::Shuffle(again);
    EXPECT_EQ(again, first);
}

TEST(Shuffle, AListOfZeroOrOneDrawsNothing) {
    Random::InitState(9);
    // This shuffle right after seeding is the reference; the one after two short lists must match
    // it, which holds only if they used no number.
    std::vector<int> alone = Deck();
    GameManager::Shuffle(alone);

    Random::InitState(9);
    std::vector<int> none, one{7};
    GameManager::Shuffle(none);
    GameManager::Shuffle(one);
    std::vector<int> after = Deck();
    GameManager::Shuffle(after);
    EXPECT_EQ(one, std::vector<int>{7});
    EXPECT_EQ(after, alone) << "a short list took a number from the shuffle stream";
}

}  // namespace
