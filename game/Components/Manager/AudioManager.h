#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "game/Components/Manager/MusicData.h"
#include "game/Components/Manager/SoundData.h"
#include "game/ReferenceCollector/ReferenceCollector.h"

namespace Components::Manager {

/// Plays one music track at a time and one-shot sounds, each on a short-lived clone of the
/// "Sound" source. A clone lives the clip's length in scaled time, so at double speed only the
/// first half of a sound is heard, and while paused its silent clone waits.
class AudioManager : public Engine::Behaviour {
public:
    /// The keys of the audio manager's collector.
    struct Key {
        static constexpr const char* Music = "Music";
        static constexpr const char* Sound = "Sound";
    };

    /// The music table (scene content); only the first row of a type is used.
    std::vector<MusicData> musicDatas;
    /// The sound table (scene content); only the first row of a type is used.
    std::vector<SoundData> soundDatas;

    void Awake() override;
    /// Starts the track of `type` from its beginning; a type without a row changes nothing.
    void ChangeMusic(MusicType type);
    /// Plays the sound of `type` once, beside the sounds already playing.
    void PlaySound(SoundType type);

private:
    Engine::Routine PlaySound(std::shared_ptr<const Engine::AudioClip> clip);

    Engine::Ref<Orvane::Tool::ReferenceCollector> rc;
    Engine::Ref<Engine::AudioSource> music;
    Engine::Ref<Engine::AudioSource> sound;
};

}  // namespace Components::Manager
