#pragma once

#include <cstddef>
#include <vector>

#include "game/Components/Manager/MusicType.h"
#include "game/Components/Manager/SoundType.h"

namespace Content::Sound {

/// The game's music and sound effects, composed in code (mono float samples at Synth::SampleRate).
class SoundBank {
public:
    /// A track that loops cleanly: its length is a whole number of bars, and the notes still ringing
    /// at its end carry on into its start.
    static std::vector<float> Music(Components::Manager::MusicType type);
    /// The sample count of Music(type), known without composing it.
    static std::size_t MusicSamples(Components::Manager::MusicType type);
    static std::vector<float> Effect(Components::Manager::SoundType type);
};

}  // namespace Content::Sound
