#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <climits>
#include <cstring>

#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"

namespace Engine {
namespace {
constexpr int kDeviceFrequency = 44100;
constexpr int kDeviceChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr int kFirstChannelCount = 16;

int MixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}
}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(kDeviceFrequency, MIX_DEFAULT_FORMAT, kDeviceChannels, kBufferFrames) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend(frequency, format, channels));
}

MixerAudioBackend::MixerAudioBackend(int frequency, std::uint16_t format, int channels)
    : deviceFrequency(frequency), deviceFormat(format), deviceChannels(channels) {
    channelVoice.assign(static_cast<std::size_t>(Mix_AllocateChannels(kFirstChannelCount)), -1);
}

MixerAudioBackend::~MixerAudioBackend() {
    Mix_HaltChannel(-1);
    for (auto& [key, entry] : chunks) Mix_FreeChunk(entry.chunk);
    chunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioBackend::ReleaseDeadClips() {
    for (auto it = chunks.begin(); it != chunks.end();) {
        if (!it->second.clip.expired()) {
            ++it;
            continue;
        }
        // A dead clip's sources are gone, but make sure no channel still reads the buffer.
        for (int channel = 0; channel < static_cast<int>(channelVoice.size()); ++channel)
            if (Mix_GetChunk(channel) == it->second.chunk) Mix_HaltChannel(channel);
        Mix_FreeChunk(it->second.chunk);
        it = chunks.erase(it);
    }
}

Mix_Chunk* MixerAudioBackend::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
    ReleaseDeadClips();
    if (auto found = chunks.find(clip.get()); found != chunks.end()) return found->second.chunk;

    const bool isFloat = clip->format() == SampleFormat::Float32;
    const void* source = isFloat ? static_cast<const void*>(clip->floatSamples().data())
                                 : static_cast<const void*>(clip->int16Samples().data());
    const std::size_t bytes = clip->frames() * static_cast<std::size_t>(clip->channels()) *
                              (isFloat ? sizeof(float) : sizeof(std::int16_t));
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, isFloat ? AUDIO_F32SYS : AUDIO_S16SYS, static_cast<Uint8>(clip->channels()),
                          clip->frequency(), deviceFormat, static_cast<Uint8>(deviceChannels),
                          deviceFrequency) < 0 ||
        bytes > static_cast<std::size_t>(INT_MAX / std::max(cvt.len_mult, 1))) {
        Debug::LogError("AudioClip '" + clip->name() +
                        "' cannot be converted for the audio device: " + SDL_GetError());
        return nullptr;
    }
    CachedChunk entry;
    entry.clip = clip;
    entry.pcm.resize(bytes * static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(entry.pcm.data(), source, bytes);
    std::size_t converted = bytes;
    if (cvt.needed) {
        cvt.buf = entry.pcm.data();
        cvt.len = static_cast<int>(bytes);
        if (SDL_ConvertAudio(&cvt) != 0) {
            Debug::LogError("AudioClip '" + clip->name() +
                            "' cannot be converted for the audio device: " + SDL_GetError());
            return nullptr;
        }
        converted = static_cast<std::size_t>(cvt.len_cvt);
    }
    entry.pcm.resize(converted);
    // The chunk only borrows the buffer, which the cache entry owns until the clip is gone.
    entry.chunk = Mix_QuickLoad_RAW(entry.pcm.data(), static_cast<Uint32>(converted));
    if (!entry.chunk) {
        Debug::LogError("AudioClip '" + clip->name() +
                        "' cannot be loaded into the mixer: " + Mix_GetError());
        return nullptr;
    }
    Mix_Chunk* chunk = entry.chunk;
    chunks.emplace(clip.get(), std::move(entry));
    return chunk;
}

int MixerAudioBackend::FreeChannel() {
    int channel = 0;
    const int count = static_cast<int>(channelVoice.size());
    while (channel < count && Mix_Playing(channel)) ++channel;
    if (channel == count) channelVoice.resize(static_cast<std::size_t>(Mix_AllocateChannels(count * 2)), -1);
    return channel;
}

int MixerAudioBackend::Start(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) {
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return -1;
    // The channel's volume is set before it plays, so no sample goes out at the old volume.
    const int channel = FreeChannel();
    Mix_Volume(channel, MixerVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        Debug::LogError("AudioClip '" + clip->name() + "' cannot be played: " + Mix_GetError());
        return -1;
    }
    const int previous = channelVoice[static_cast<std::size_t>(channel)];
    if (previous >= 0) voiceChannel.erase(previous);
    const int voice = ++lastVoice;
    channelVoice[static_cast<std::size_t>(channel)] = voice;
    voiceChannel[voice] = channel;
    return voice;
}

void MixerAudioBackend::Stop(int voice) {
    const auto found = voiceChannel.find(voice);
    if (found == voiceChannel.end()) return;
    Mix_HaltChannel(found->second);
    channelVoice[static_cast<std::size_t>(found->second)] = -1;
    voiceChannel.erase(found);
}

void MixerAudioBackend::SetVolume(int voice, float volume) {
    if (const auto found = voiceChannel.find(voice); found != voiceChannel.end())
        Mix_Volume(found->second, MixerVolume(volume));
}

void MixerAudioBackend::SetPaused(bool paused) {
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

}  // namespace Engine
