#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "game/Components/Manager/MusicType.h"
#include "game/Components/Manager/SoundType.h"

namespace Content::Sound {

/// The game's music and sounds as clips at the audio output's rate, one clip per type and rate for
/// the whole process. A clip knows its length at once and composes its samples on the first read,
/// so a silent run never composes any; with sound, ComposeAll makes them all before play begins.
class AudioLibrary {
public:
    /// The volume of the music source: low enough that the effects stand out over it, and that
    /// the music and one effect of each kind together leave the mix headroom.
    static constexpr float MusicVolume = 0.4f;
    /// The volume of the one-shot sound template.
    static constexpr float EffectVolume = 0.8f;
    /// Every tune and every effect the library makes.
    static constexpr Components::Manager::MusicType Tunes[] = {
        Components::Manager::MusicType::Main, Components::Manager::MusicType::Road1,
        Components::Manager::MusicType::Road2, Components::Manager::MusicType::Fight};
    static constexpr Components::Manager::SoundType Effects[] = {
        Components::Manager::SoundType::StartRoad,         Components::Manager::SoundType::GetCoin,
        Components::Manager::SoundType::GetSpirit,         Components::Manager::SoundType::Hit,
        Components::Manager::SoundType::EnemyCallFollower, Components::Manager::SoundType::EnemyTownDestroy};

    static std::shared_ptr<const Engine::AudioClip> Music(Components::Manager::MusicType type,
                                                          int sampleRate);
    static std::shared_ptr<const Engine::AudioClip> Effect(Components::Manager::SoundType type,
                                                           int sampleRate);
    /// Composes every tune and effect at this rate that is not composed yet, on all cores, and
    /// returns once all are ready, so no scene waits for one.
    static void ComposeAll(int sampleRate);
};

}  // namespace Content::Sound
