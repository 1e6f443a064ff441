#include "content/Sound/AudioLibrary.h"

#include <map>
#include <mutex>
#include <string>

#include "content/Sound/SoundBank.h"
#include "content/Sound/Synth.h"

namespace Content::Sound {
namespace {

template <class Type>
std::shared_ptr<const Engine::AudioClip> Cached(Type type, const char* prefix,
                                                std::vector<float> (*compose)(Type)) {
    static std::mutex guard;
    static std::map<Type, std::shared_ptr<const Engine::AudioClip>> clips;
    std::lock_guard lock(guard);
    auto& clip = clips[type];
    if (!clip)
        clip = Engine::AudioClip::FromSamples(prefix + std::to_string(static_cast<int>(type)), compose(type),
                                              Synth::SampleRate, 1);
    return clip;
}

}  // namespace

std::shared_ptr<const Engine::AudioClip> AudioLibrary::Music(Components::Manager::MusicType type) {
    return Cached(type, "music-", &SoundBank::Music);
}

std::shared_ptr<const Engine::AudioClip> AudioLibrary::Effect(Components::Manager::SoundType type) {
    return Cached(type, "sound-", &SoundBank::Effect);
}

}  // namespace Content::Sound
