#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "game/Components/Manager/MusicType.h"
#include "game/Components/Manager/SoundType.h"

namespace Content::Sound {

/// The game's music and sounds as clips, composed once per process on first use.
class AudioLibrary {
public:
    static std::shared_ptr<const Engine::AudioClip> Music(Components::Manager::MusicType type);
    static std::shared_ptr<const Engine::AudioClip> Effect(Components::Manager::SoundType type);
};

}  // namespace Content::Sound
