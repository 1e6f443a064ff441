#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/Sound/AudioLibrary.h"
#include "engine/audio/VoiceMixer.h"

using Components::Manager::MusicType;
using Components::Manager::SoundType;
using Content::Sound::AudioLibrary;
using Engine::VoiceMixer;

namespace {

constexpr int kRate = 44100;

/// Mixes `seconds` of the battle with the game's clips at its source volumes; `play` starts the
/// effects due in each 10 ms step. Returns the loudest sample.
template <class Play>
float BattlePeak(VoiceMixer& mixer, float seconds, const Play& play) {
    mixer.Start(AudioLibrary::Music(MusicType::Fight, kRate), true, AudioLibrary::MusicVolume);
    constexpr std::size_t kStep = kRate / 100;
    std::vector<float> out(kStep * 2);
    float peak = 0.0f;
    for (int step = 0; step < static_cast<int>(seconds * 100.0f); ++step) {
        play(step);
        mixer.Mix(out.data(), kStep);
        for (float v : out) peak = std::max(peak, std::abs(v));
    }
    return peak;
}

void PlayEffect(VoiceMixer& mixer, SoundType type) {
    mixer.Start(AudioLibrary::Effect(type, kRate), false, AudioLibrary::EffectVolume);
}

TEST(BattleMix, AFightWithAHitAtATimeHasHeadroomAndTheLoudestPileStaysUnderFullScale) {
    // Hits one after another over the music, at every offset of the beat: the levels alone keep
    // the mix under the ceiling, and the limiter never acts.
    VoiceMixer steady(kRate, 2);
    const float steadyPeak = BattlePeak(steady, 12.0f, [&](int step) {
        if (step % 21 == 0) PlayEffect(steady, SoundType::Hit);
    });
    EXPECT_LT(steadyPeak, VoiceMixer::kCeiling);
    EXPECT_EQ(steady.limitedFrames(), 0u);

    // The most the game can pile up: every follower's bullet landing at once, an enemy summon and
    // the enemy town falling, again and again; the limiter holds it under full scale.
    VoiceMixer pile(kRate, 2);
    const float pilePeak = BattlePeak(pile, 6.0f, [&](int step) {
        if (step % 50 != 0) return;
        for (int i = 0; i < 40; ++i) PlayEffect(pile, SoundType::Hit);
        PlayEffect(pile, SoundType::EnemyCallFollower);
        PlayEffect(pile, SoundType::EnemyTownDestroy);
        PlayEffect(pile, SoundType::StartRoad);
    });
    EXPECT_LT(pilePeak, 1.0f);
    EXPECT_GT(pile.limitedFrames(), 0u) << "the pile does need the limiter";
}

}  // namespace
