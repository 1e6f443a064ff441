#include "content/Sound/AudioLibrary.h"

#include <map>
#include <mutex>
#include <string>

#include "content/Sound/SoundBank.h"
#include "content/Sound/Synth.h"

namespace Content::Sound {
namespace {

template <class Type, class Make>
std::shared_ptr<const Engine::AudioClip> Cached(Type type, const char* prefix, const Make& make) {
    static std::mutex guard;
    static std::map<Type, std::shared_ptr<const Engine::AudioClip>> clips;
    std::lock_guard lock(guard);
    auto& clip = clips[type];
    if (!clip) clip = make(prefix + std::to_string(static_cast<int>(type)));
    return clip;
}

}  // namespace

std::shared_ptr<const Engine::AudioClip> AudioLibrary::Music(Components::Manager::MusicType type) {
    // A tune takes tens of milliseconds to compose, and a screen plays one of them: each waits for
    // its first play.
    return Cached(type, "music-", [type](std::string name) {
        return Engine::AudioClip::Composed(std::move(name), SoundBank::MusicSamples(type), Synth::SampleRate,
                                           1, [type] { return SoundBank::Music(type); });
    });
}

std::shared_ptr<const Engine::AudioClip> AudioLibrary::Effect(Components::Manager::SoundType type) {
    return Cached(type, "sound-", [type](std::string name) {
        return Engine::AudioClip::FromSamples(std::move(name), SoundBank::Effect(type), Synth::SampleRate, 1);
    });
}

}  // namespace Content::Sound
