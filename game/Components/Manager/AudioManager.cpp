/*
 * Swaps clips on a single music source, and plays each sound on its own clone so that sounds can
 * overlap. Awake fetches both sources from the collector and must run before anything is played.
 */
#include "game/Components/Manager/AudioManager.h"

#include "engine/core/YieldInstruction.h"

namespace Components::Manager {

void AudioManager::Awake() {
    rc = GetComponent<Orvane::Tool::ReferenceCollector>();
    music = rc->GetComponent<Engine::AudioSource>(Key::Music);
    sound = rc->GetComponent<Engine::AudioSource>(Key::Sound);
}

void AudioManager::ChangeMusic(MusicType type) {
    for (const MusicData& row : musicDatas) {
        if (row.type != type) continue;
        music->SetClip(row.clip);
        music->Play();
        return;
    }
}

void AudioManager::PlaySound(SoundType type) {
    for (const SoundData& row : soundDatas) {
        if (row.type != type) continue;
        StartCoroutine(PlaySound(row.clip));
        return;
    }
}

// The clip is taken by value, so the suspended routine keeps its own share of it.
Engine::Routine AudioManager::PlaySound(std::shared_ptr<const Engine::AudioClip> clip) {
    Engine::Ref<Engine::AudioSource> voice = Instantiate(sound.get(), transform());
    voice->SetClip(clip);
    voice->Play();
    co_yield Engine::WaitForSeconds(clip->length());
    // The clone may have been destroyed during the wait.
    if (voice) Destroy(voice->gameObject());
}

}  // namespace Components::Manager
