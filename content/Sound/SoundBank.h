#pragma once

#include <cstddef>
#include <vector>

#include "game/Components/Manager/MusicType.h"
#include "game/Components/Manager/SoundType.h"

namespace Content::Sound {

/// The game's music and sound effects, composed in code as mono float samples at a given rate.
/// Voiced for a phone's speaker: most of their energy lies above 300 Hz.
class SoundBank {
public:
    /// A track that loops cleanly: its length is a whole number of bars, and the notes still ringing
    /// at its end carry on into its start.
    static std::vector<float> Music(Components::Manager::MusicType type, int sampleRate);
    /// The sample count of Music(type), known without composing it.
    static std::size_t MusicSamples(Components::Manager::MusicType type, int sampleRate);
    /// A one-shot sound; it rises from silence and falls back to it.
    static std::vector<float> Effect(Components::Manager::SoundType type, int sampleRate);
    /// The sample count of Effect(type), known without composing it.
    static std::size_t EffectSamples(Components::Manager::SoundType type, int sampleRate);
};

}  // namespace Content::Sound
