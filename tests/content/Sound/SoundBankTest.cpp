/*
 * Generates the game's tunes and effects as plain samples and measures them for clicks and for how
 * well they carry on a small speaker. The clip tests go through the lists in AudioLibrary, so a
 * sound added there is checked for its edges too. SynthEdges works one level lower, on the single
 * sounds Synth lays on a timeline. The last test weighs the hit against the battle music at the
 * volumes AudioLibrary gives them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "content/Sound/AudioLibrary.h"
#include "content/Sound/SoundBank.h"
#include "content/Sound/Synth.h"
#include "tests/support/Spectrum.h"

using Components::Manager::MusicType;
using Components::Manager::SoundType;
using Content::Sound::AudioLibrary;
using Content::Sound::SoundBank;
using Content::Sound::Synth;

namespace {

constexpr int kRate = 44100;

TEST(SoundBank, EveryTuneLoopsWithoutAClickAtTheSeam) {
    for (MusicType type : AudioLibrary::Tunes) {
        const std::vector<float> samples = SoundBank::Music(type, kRate);
        ASSERT_EQ(samples.size(), SoundBank::MusicSamples(type, kRate));
        // The largest step between neighbouring samples is the tune's own yardstick. In a loop the
        // last sample is followed by the first, so that step may be no larger than one already
        // heard inside. With 0.2 inside, an end at 0.05 and a start at -0.1, the seam is 0.15 and
        // passes.
        float largestInside = 0.0f;
        for (std::size_t i = 1; i < samples.size(); ++i)
            largestInside = std::max(largestInside, std::abs(samples[i] - samples[i - 1]));
        const float seam = std::abs(samples.front() - samples.back());
        EXPECT_LE(seam, largestInside) << "tune " << static_cast<int>(type);
    }
}

TEST(SynthEdges, EverySoundRisesFromSilenceAndFallsBackToIt) {
    // Each sound alone on a silent timeline, with the span it covers: its first and last sounding
    // samples must lie at the span's ends and be (near) silent, or the clip clicks there.
    struct Case {
        const char* name;
        float start;
        // The span that must be heard, which need not equal the argument passed: the bell is given
        // 0.2 and has to sound for 0.3.
        float duration;
        std::function<void(Synth&)> lay;
    };
    // Starting at 0.1 s leaves silence in front, so a sound that begins too early shows up as well
    // as one that begins late. The first sounding sample is due near 4410.
    const Case cases[] = {
        {"tone", 0.1f, 0.2f, [](Synth& s) { s.Tone(0.1f, 0.2f, 440.0f, 0.5f, Synth::Wave::Square, 0.001f); }},
        {"pluck", 0.1f, 0.3f, [](Synth& s) { s.Pluck(0.1f, 0.3f, 660.0f, 0.5f); }},
        {"drum", 0.1f, 0.15f, [](Synth& s) { s.Drum(0.1f, 0.6f, 220.0f, 80.0f, 0.15f); }},
        {"noise", 0.1f, 0.12f, [](Synth& s) { s.Noise(0.1f, 0.12f, 0.7f, 0.9f); }},
        {"sweep", 0.1f, 0.3f, [](Synth& s) { s.Sweep(0.1f, 0.3f, 200.0f, 900.0f, 0.5f, Synth::Wave::Saw); }},
        {"bell", 0.1f, 0.3f, [](Synth& s) { s.Bell(0.1f, 0.2f, 330.0f, 0.5f); }},
    };
    for (const Case& c : cases) {
        Synth synth(kRate, 1.0f);
        c.lay(synth);
        const std::vector<float> samples = synth.Finish(1.0f);
        // Compares with exactly zero, so the timeline around a sound has to be untouched, not
        // merely quiet.
        const auto sounds = [](float v) { return v != 0.0f; };
        const auto first =
            static_cast<std::size_t>(std::find_if(samples.begin(), samples.end(), sounds) - samples.begin());
        // Turns a distance from the back into an index from the front: with 10 samples and the
        // last sound at index 7, the reverse search stops after 2, and 10 - 1 - 2 = 7.
        const auto last = samples.size() - 1 -
                          static_cast<std::size_t>(std::find_if(samples.rbegin(), samples.rend(), sounds) -
                                                   samples.rbegin());
        // Three samples of slack, about 0.07 ms, since a sound may open or close on samples that
        // are exactly zero and are not counted as sounding.
        EXPECT_NEAR(static_cast<double>(first), c.start * kRate, 3.0) << c.name;
        EXPECT_NEAR(static_cast<double>(last), (c.start + c.duration) * kRate, 3.0) << c.name;
        EXPECT_LE(std::abs(samples[first]), 0.02f) << c.name << " starts with a step";
        EXPECT_LE(std::abs(samples[last]), 0.02f) << c.name << " ends with a step";
    }
}

TEST(SoundBank, EveryEffectStartsAndEndsInSilence) {
    for (SoundType type : AudioLibrary::Effects) {
        const std::vector<float> samples = SoundBank::Effect(type, kRate);
        ASSERT_EQ(samples.size(), SoundBank::EffectSamples(type, kRate));
        // A limit of 0.001 is 60 dB below full scale.
        EXPECT_LE(std::abs(samples.front()), 1e-3f) << "effect " << static_cast<int>(type);
        EXPECT_LE(std::abs(samples.back()), 1e-3f) << "effect " << static_cast<int>(type);
    }
}

TEST(SoundBank, TunesAndTheEffectsOfPlayKeepMostOfTheirEnergyAbove300Hz) {
    // A phone's speaker barely plays what lies below.
    for (MusicType type : AudioLibrary::Tunes)
        EXPECT_GT(Spectrum::ShareAbove(SoundBank::Music(type, kRate), kRate, 300.0), 0.6)
            << "tune " << static_cast<int>(type);
    for (SoundType type :
         {SoundType::StartRoad, SoundType::Hit, SoundType::EnemyCallFollower, SoundType::EnemyTownDestroy})
        EXPECT_GT(Spectrum::ShareAbove(SoundBank::Effect(type, kRate), kRate, 300.0), 0.6)
            << "effect " << static_cast<int>(type);
}

TEST(SoundBank, AHitStandsOutOfTheBattleMusicAsAPhoneSpeakerPlaysThem) {
    // The hit's body against every stretch of the same length of the battle music, each at its
    // source's volume and both through a 300 Hz high-pass.
    const std::vector<float> hit = Spectrum::HighPass(SoundBank::Effect(SoundType::Hit, kRate), kRate, 300.0);
    const std::vector<float> music =
        Spectrum::HighPass(SoundBank::Music(MusicType::Fight, kRate), kRate, 300.0);
    // 6615 samples, or 150 ms. The multiplication has to come first, because 15 / 100 in integers
    // is 0.
    const std::size_t body = kRate * 15 / 100;
    const double hitLevel = Spectrum::Rms(hit, 0, body) * AudioLibrary::EffectVolume;
    std::vector<double> marginsDb;
    // Windows overlap by half, so a loud note cut by the edge of one window lies more fully in the
    // next. A remainder shorter than a window is left out.
    for (std::size_t at = 0; at + body <= music.size(); at += body / 2)
        marginsDb.push_back(
            20.0 * std::log10(hitLevel / (Spectrum::Rms(music, at, body) * AudioLibrary::MusicVolume)));
    // Sorting puts the worst stretch in front and the median in the middle. A margin of 6 dB means
    // about twice the music's level, as 20 * log10(2) is 6.02; at 0 dB the two are equally loud.
    // So half of the stretches must be beaten about twofold, and none may be louder than the hit.
    std::sort(marginsDb.begin(), marginsDb.end());
    EXPECT_GE(marginsDb[marginsDb.size() / 2], 6.0) << "median margin in dB";
    EXPECT_GE(marginsDb.front(), 0.0) << "smallest margin in dB";
}

}  // namespace
