/*
 * Holds the scores of the tunes and effects and renders them through Synth. TuneOf and EffectOf
 * map a type to a description; Music and Effect lay that description on a fresh Synth and finish
 * it to a fixed peak. The two sample-count methods read the same descriptions and use the same
 * Synth::SamplesFor as the Synth constructor, so a count matches its rendered buffer without any
 * rendering.
 */
#include "content/Sound/SoundBank.h"

#include <functional>

#include "content/Sound/Synth.h"

namespace Content::Sound {
namespace {

using Components::Manager::MusicType;
using Components::Manager::SoundType;

/// One tune: a melody on the five-tone scale over a drone and a light drum, `bars` bars of four
/// beats. The melody plays an octave over the root, the drone on it; the drum is a high tom with a
/// snap of noise, and a soft kick keeps a little weight under them.
struct Tune {
    float rootHz;
    float beatSec;
    int bars;
    std::vector<int> melody;  // scale steps, one per half beat; -99 is a rest
    bool drums;
    // Counts only relative to the drone and drums, since Finish scales the whole mix to one peak.
    float melodyGain;
};

float Seconds(const Tune& tune) { return tune.beatSec * 4.0f * static_cast<float>(tune.bars); }

// Lays the drone and drums bar by bar, then the melody over the whole timeline. The order of the
// voices does not affect timing, because each one is added at its own start time.
std::vector<float> Play(const Tune& tune, int rate) {
    const float barSec = tune.beatSec * 4.0f;
    // The looping mode wraps whatever runs past the end back to the start instead of cutting it.
    Synth synth(rate, Seconds(tune), true);
    for (int bar = 0; bar < tune.bars; ++bar) {
        const float barStart = barSec * static_cast<float>(bar);
        // Drone on the root and fifth, one long note per bar.
        synth.Tone(barStart, barSec, tune.rootHz, 0.10f, Synth::Wave::Triangle, 0.3f);
        synth.Tone(barStart, barSec, tune.rootHz * 1.5f, 0.06f, Synth::Wave::Sine, 0.3f);
        // The kick and a tom fall on the first beat, a lower tom with noise on the third, and
        // short noise ticks halfway through each of the four beats.
        if (tune.drums) {
            synth.Drum(barStart, 0.12f, 120.0f, 60.0f, 0.25f);
            synth.Drum(barStart, 0.35f, 520.0f, 330.0f, 0.16f);
            synth.Drum(barStart + tune.beatSec * 2.0f, 0.3f, 480.0f, 310.0f, 0.16f);
            synth.Noise(barStart + tune.beatSec * 2.0f, 0.08f, 0.18f, 0.9f);
            for (int beat = 0; beat < 4; ++beat)
                synth.Noise(barStart + tune.beatSec * (static_cast<float>(beat) + 0.5f), 0.05f, 0.08f, 0.9f);
        }
    }
    const float halfBeat = tune.beatSec / 2.0f;
    for (std::size_t i = 0; i < tune.melody.size(); ++i) {
        // The rest value must be skipped before the pitch is computed, as Pentatonic would take it
        // for a very low step. Small negative steps are real notes: Fight uses -1, which lies just
        // below the melody's root.
        if (tune.melody[i] == -99) continue;
        const float start = halfBeat * static_cast<float>(i);
        // A pluck lasts three half beats, so it overlaps the next two slots. A note in either of
        // the last two slots of the tune would ring on into its beginning.
        synth.Pluck(start, tune.beatSec * 1.5f, Synth::Pentatonic(tune.rootHz * 2.0f, tune.melody[i]),
                    tune.melodyGain);
    }
    return synth.Finish(0.7f);
}

/// Repeats a phrase until it fills `bars` bars of half beats.
std::vector<int> Repeat(const std::vector<int>& phrase, int bars) {
    // Whole phrases are appended and the surplus is cut off. For 8 bars, a phrase of 32 steps goes
    // in twice to give exactly 64. The phrase must not be empty, or the loop would never end.
    std::vector<int> out;
    while (static_cast<int>(out.size()) < bars * 8) out.insert(out.end(), phrase.begin(), phrase.end());
    out.resize(static_cast<std::size_t>(bars) * 8);
    return out;
}

// The bar count given to Repeat must equal the tune's own: a longer melody would wrap onto the
// start of the loop, and a shorter one would leave its end without melody.
Tune TuneOf(MusicType type) {
    constexpr int R = -99;
    switch (type) {
        case MusicType::Main:
            return Tune{293.66f,
                        0.6f,
                        8,
                        Repeat({5, R, 7, 6, 5, R, 3, R, 4, 5, 3, R, 2, R, R, R,
                                5, R, 7, 8, 7, R, 6, 5, 3, R, 4, 2, 0, R, R, R},
                               8),
                        false,
                        0.45f};
        case MusicType::Road1:
            return Tune{329.63f,
                        0.42f,
                        8,
                        Repeat({0, 2, 3, 2, 4, R, 3, 2, 0, 2, 3, 5, 4, R, R, R,
                                5, 4, 3, 2, 3, R, 2, 0, 2, 3, 2, 0, 1, R, R, R},
                               8),
                        true,
                        0.4f};
        case MusicType::Road2:
            return Tune{261.63f,
                        0.4f,
                        8,
                        Repeat({3, R, 5, R, 6, 5, 3, R, 2, 3, 5, R, 3, R, R, R,
                                6, 7, 6, 5, 3, R, 5, 3, 2, 0, 2, 3, 0, R, R, R},
                               8),
                        true,
                        0.4f};
        case MusicType::Fight:
            return Tune{220.0f,
                        0.33f,
                        8,
                        Repeat({0, 0, 3, 0, 4, 3, 0, R, 0, 0, 3, 5, 4,  3, 2, R,
                                0, 0, 3, 0, 5, 4, 3, R, 2, 3, 2, 0, -1, 0, R, R},
                               8),
                        true,
                        0.5f};
    }
    // A type without a case gets a tune of zero bars, which renders as a hundredth of a second of
    // silence, the shortest buffer Synth makes.
    return {};
}

/// One effect: its length and what it lays on its timeline.
struct Effect {
    // Length of the timeline; what a voice lays beyond it is dropped, so it has to cover the last
    // voice's end.
    float seconds;
    // Loudest sample after Finish, which makes the gains inside `lay` matter only relative to each
    // other.
    float peak;
    std::function<void(Synth&)> lay;
};

// When changing a bell, remember that its lowest partial rings for 1.5 times the given duration.
// In StartRoad it begins at 0.45 s and lasts 0.9 s, ending at 1.35 s, just inside the 1.4 s
// timeline.
Effect EffectOf(SoundType type) {
    switch (type) {
        case SoundType::StartRoad:
            return {1.4f, 0.8f, [](Synth& synth) {
                        synth.Sweep(0.0f, 0.6f, 360.0f, 1080.0f, 0.5f);
                        synth.Bell(0.45f, 0.6f, 392.0f, 0.6f);
                        synth.Drum(0.45f, 0.6f, 360.0f, 180.0f, 0.3f);
                    }};
        case SoundType::GetCoin:
            return {0.4f, 0.6f, [](Synth& synth) {
                        synth.Tone(0.0f, 0.12f, 1318.5f, 0.5f, Synth::Wave::Square);
                        synth.Tone(0.08f, 0.3f, 1975.5f, 0.5f, Synth::Wave::Square);
                    }};
        case SoundType::GetSpirit:
            // Four overlapping bells climb the scale in steps 0, 2, 4 and 6, about 880, 1109, 1480
            // and 1976 Hz. The last starts at 0.24 s and ends near 0.77 s.
            return {0.8f, 0.6f, [](Synth& synth) {
                        for (int i = 0; i < 4; ++i)
                            synth.Bell(0.08f * static_cast<float>(i), 0.35f, Synth::Pentatonic(880.0f, i * 2),
                                       0.3f);
                    }};
        case SoundType::Hit:
            // A bright crack over a knock: it cuts through the music on a small speaker.
            return {0.2f, 0.7f, [](Synth& synth) {
                        synth.Noise(0.0f, 0.1f, 0.8f, 0.9f);
                        synth.Drum(0.0f, 0.6f, 1100.0f, 420.0f, 0.15f);
                        synth.Drum(0.0f, 0.15f, 220.0f, 110.0f, 0.15f);
                    }};
        case SoundType::EnemyCallFollower:
            return {0.9f, 0.7f, [](Synth& synth) {
                        synth.Bell(0.0f, 0.55f, 330.0f, 0.6f);
                        synth.Sweep(0.0f, 0.6f, 660.0f, 330.0f, 0.25f, Synth::Wave::Sine);
                    }};
        case SoundType::EnemyTownDestroy:
            return {2.0f, 0.85f, [](Synth& synth) {
                        synth.Noise(0.0f, 1.6f, 0.9f, 0.8f);
                        synth.Drum(0.0f, 0.5f, 420.0f, 160.0f, 1.0f);
                        synth.Bell(0.2f, 1.1f, 392.0f, 0.5f);
                    }};
    }
    // The fallback still carries a callable that does nothing, because Effect calls `lay` without
    // checking it.
    return {0.01f, 0.0f, [](Synth&) {}};
}

}  // namespace

std::vector<float> SoundBank::Music(MusicType type, int sampleRate) { return Play(TuneOf(type), sampleRate); }

std::size_t SoundBank::MusicSamples(MusicType type, int sampleRate) {
    return Synth::SamplesFor(Seconds(TuneOf(type)), sampleRate);
}

std::vector<float> SoundBank::Effect(SoundType type, int sampleRate) {
    // Needs `auto`: inside this class the plain name Effect means the member function, not the
    // struct above.
    const auto effect = EffectOf(type);
    Synth synth(sampleRate, effect.seconds);
    effect.lay(synth);
    return synth.Finish(effect.peak);
}

std::size_t SoundBank::EffectSamples(SoundType type, int sampleRate) {
    return Synth::SamplesFor(EffectOf(type).seconds, sampleRate);
}

}  // namespace Content::Sound
