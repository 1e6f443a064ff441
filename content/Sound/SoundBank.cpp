#include "content/Sound/SoundBank.h"

#include "content/Sound/Synth.h"

namespace Content::Sound {
namespace {

using Components::Manager::MusicType;
using Components::Manager::SoundType;

/// One tune: a melody on the five-tone scale over a drone and a slow drum, `bars` bars of four beats.
struct Tune {
    float rootHz;
    float beatSec;
    int bars;
    std::vector<int> melody;  // scale steps, one per half beat; -99 is a rest
    bool drums;
    float melodyGain;
};

float Seconds(const Tune& tune) { return tune.beatSec * 4.0f * static_cast<float>(tune.bars); }

std::vector<float> Play(const Tune& tune) {
    const float barSec = tune.beatSec * 4.0f;
    Synth synth(Seconds(tune), true);
    for (int bar = 0; bar < tune.bars; ++bar) {
        const float barStart = barSec * static_cast<float>(bar);
        // Drone on the root and fifth, one long note per bar.
        synth.Tone(barStart, barSec, tune.rootHz / 2.0f, 0.18f, Synth::Wave::Triangle, 0.3f);
        synth.Tone(barStart, barSec, tune.rootHz * 0.75f, 0.08f, Synth::Wave::Sine, 0.3f);
        if (tune.drums) {
            synth.Drum(barStart, 0.5f);
            synth.Drum(barStart + tune.beatSec * 2.0f, 0.35f);
            for (int beat = 0; beat < 4; ++beat)
                synth.Noise(barStart + tune.beatSec * (static_cast<float>(beat) + 0.5f), 0.05f, 0.08f, 0.9f);
        }
    }
    const float halfBeat = tune.beatSec / 2.0f;
    for (std::size_t i = 0; i < tune.melody.size(); ++i) {
        if (tune.melody[i] == -99) continue;
        const float start = halfBeat * static_cast<float>(i);
        synth.Pluck(start, tune.beatSec * 1.5f, Synth::Pentatonic(tune.rootHz, tune.melody[i]),
                    tune.melodyGain);
    }
    return synth.Finish(0.7f);
}

/// Repeats a phrase until it fills `bars` bars of half beats.
std::vector<int> Repeat(const std::vector<int>& phrase, int bars) {
    std::vector<int> out;
    while (static_cast<int>(out.size()) < bars * 8) out.insert(out.end(), phrase.begin(), phrase.end());
    out.resize(static_cast<std::size_t>(bars) * 8);
    return out;
}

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
    return {};
}

}  // namespace

std::vector<float> SoundBank::Music(MusicType type) { return Play(TuneOf(type)); }

std::size_t SoundBank::MusicSamples(MusicType type) { return Synth::SamplesFor(Seconds(TuneOf(type))); }

std::vector<float> SoundBank::Effect(SoundType type) {
    switch (type) {
        case SoundType::StartRoad: {
            Synth synth(1.4f);
            synth.Sweep(0.0f, 0.6f, 180.0f, 720.0f, 0.5f);
            synth.Bell(0.45f, 0.9f, 196.0f, 0.6f);
            synth.Drum(0.45f, 0.6f);
            return synth.Finish();
        }
        case SoundType::GetCoin: {
            Synth synth(0.4f);
            synth.Tone(0.0f, 0.12f, 1318.5f, 0.5f, Synth::Wave::Square);
            synth.Tone(0.08f, 0.3f, 1975.5f, 0.5f, Synth::Wave::Square);
            return synth.Finish(0.6f);
        }
        case SoundType::GetSpirit: {
            Synth synth(0.8f);
            for (int i = 0; i < 4; ++i)
                synth.Bell(0.08f * static_cast<float>(i), 0.6f, Synth::Pentatonic(880.0f, i * 2), 0.3f);
            return synth.Finish(0.6f);
        }
        case SoundType::Hit: {
            Synth synth(0.2f);
            synth.Noise(0.0f, 0.12f, 0.7f, 0.6f);
            synth.Drum(0.0f, 0.6f, 220.0f, 80.0f, 0.15f);
            return synth.Finish(0.7f);
        }
        case SoundType::EnemyCallFollower: {
            Synth synth(0.9f);
            synth.Bell(0.0f, 0.8f, 110.0f, 0.6f);
            synth.Sweep(0.0f, 0.6f, 330.0f, 160.0f, 0.25f, Synth::Wave::Sine);
            return synth.Finish(0.7f);
        }
        case SoundType::EnemyTownDestroy: {
            Synth synth(2.0f);
            synth.Noise(0.0f, 1.6f, 0.9f, 0.3f);
            synth.Drum(0.0f, 0.9f, 120.0f, 30.0f, 1.0f);
            synth.Bell(0.2f, 1.7f, 98.0f, 0.5f);
            return synth.Finish(0.85f);
        }
    }
    return {};
}

}  // namespace Content::Sound
