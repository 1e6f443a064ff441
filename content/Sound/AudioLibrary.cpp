/*
 * Hands out shared clips from a process-wide cache and can compose them ahead of play on several
 * threads. Music and Effect only look up or create a clip, giving it its sample count and a
 * callback into SoundBank. ComposeAll collects clips through the same two methods, so the samples
 * it makes are the ones later callers get.
 */
#include "content/Sound/AudioLibrary.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "content/Sound/SoundBank.h"

namespace Content::Sound {
namespace {

using Components::Manager::MusicType;
using Components::Manager::SoundType;

// The statics exist once per instantiation, so tunes and effects each have their own lock and map.
// The lock is held while a clip is made, which stays short because making one does not compose it.
template <class Type, class Make>
std::shared_ptr<const Engine::AudioClip> Cached(Type type, int rate, const char* prefix, const Make& make) {
    static std::mutex guard;
    static std::map<std::pair<Type, int>, std::shared_ptr<const Engine::AudioClip>> clips;
    std::lock_guard lock(guard);
    auto& clip = clips[{type, rate}];
    if (!clip) clip = make(prefix + std::to_string(static_cast<int>(type)));
    return clip;
}

}  // namespace

std::shared_ptr<const Engine::AudioClip> AudioLibrary::Music(MusicType type, int sampleRate) {
    return Cached(type, sampleRate, "music-", [type, sampleRate](std::string name) {
        return Engine::AudioClip::Composed(std::move(name), SoundBank::MusicSamples(type, sampleRate),
                                           sampleRate, 1,
                                           [type, sampleRate] { return SoundBank::Music(type, sampleRate); });
    });
}

std::shared_ptr<const Engine::AudioClip> AudioLibrary::Effect(SoundType type, int sampleRate) {
    return Cached(type, sampleRate, "sound-", [type, sampleRate](std::string name) {
        return Engine::AudioClip::Composed(
            std::move(name), SoundBank::EffectSamples(type, sampleRate), sampleRate, 1,
            [type, sampleRate] { return SoundBank::Effect(type, sampleRate); });
    });
}

void AudioLibrary::ComposeAll(int sampleRate) {
    // The tunes are the long ones: they go first, so the effects fill in around them.
    std::vector<std::shared_ptr<const Engine::AudioClip>> todo;
    for (MusicType type : Tunes) todo.push_back(Music(type, sampleRate));
    for (SoundType type : Effects) todo.push_back(Effect(type, sampleRate));
    // Each fetch-and-increment gives an index to exactly one worker, so no clip is taken twice.
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        for (std::size_t i = next++; i < todo.size(); i = next++) static_cast<void>(todo[i]->floatSamples());
    };
    // hardware_concurrency may return 0, which becomes 1. With ten clips, 8 cores give seven
    // threads plus the caller, and 64 cores give nine plus the caller.
    const unsigned count =
        std::clamp(std::thread::hardware_concurrency(), 1u, static_cast<unsigned>(todo.size()));
    std::vector<std::thread> workers;
    for (unsigned i = 1; i < count; ++i) workers.emplace_back(worker);
    worker();
    // The workers use this function's locals by reference, so it must not return before they end.
    for (std::thread& thread : workers) thread.join();
}

}  // namespace Content::Sound
