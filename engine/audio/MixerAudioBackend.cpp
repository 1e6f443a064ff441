/*
 * Opens the audio device through SDL2_mixer and feeds it the engine's own mix. Open starts SDL
 * audio, then the device, then installs the hook; a failure on the way undoes the earlier steps
 * and returns null with the reason in error. From then on SDL's audio thread calls Fill, which
 * lets the mixer write float samples and delivers them in the device's format. The voice calls go
 * to that same mixer from the game's side.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstring>

namespace Engine {
namespace {
constexpr int kDeviceFrequency = 44100;
constexpr int kDeviceChannels = 2;
constexpr int kBufferFrames = 1024;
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
    // The mixer is built from what the device reports, which may differ from the values requested.
    Mix_QuerySpec(&frequency, &format, &channels);
    // Fill can write only these two formats, so a device with another one is refused.
    if (format != AUDIO_S16SYS && format != AUDIO_F32SYS) {
        error = "the device opened with sample format " + std::to_string(format) +
                ", neither 16-bit integers nor 32-bit floats";
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend(frequency, format, channels));
    // The mixer's music hook is the one stream SDL2_mixer hands over whole; its channels stay unused.
    Mix_HookMusic(&MixerAudioBackend::Fill, backend.get());
    return backend;
}

MixerAudioBackend::MixerAudioBackend(int frequency, std::uint16_t format, int channels)
    : deviceFormat(format), mixer(frequency, channels) {}

MixerAudioBackend::~MixerAudioBackend() {
    // Unhooks first, so that Fill is not called on a backend being destroyed; the rest closes in
    // the reverse order of Open.
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioBackend::Fill(void* self, std::uint8_t* stream, int bytes) {
    auto& backend = *static_cast<MixerAudioBackend*>(self);
    const bool isFloat = backend.deviceFormat == AUDIO_F32SYS;
    const auto sampleBytes = isFloat ? sizeof(float) : sizeof(std::int16_t);
    const std::size_t count = static_cast<std::size_t>(bytes) / sampleBytes;
    // A sample is one channel's value: 4096 bytes of 16-bit stereo are 2048 samples, or 1024
    // frames.
    const std::size_t frameCount = count / static_cast<std::size_t>(backend.mixer.channels());
    // The buffer is a member, so its memory is reused from one call to the next.
    backend.frames.resize(count);
    backend.mixer.Mix(backend.frames.data(), frameCount);
    if (isFloat) {
        std::memcpy(stream, backend.frames.data(), count * sizeof(float));
        return;
    }
    // The mix stays under full scale, so the samples need no clamp.
    auto* out = reinterpret_cast<std::int16_t*>(stream);
    // Scales to the 16-bit range and rounds: 0.25 gives 8191.75, stored as 8192.
    for (std::size_t i = 0; i < count; ++i)
        out[i] = static_cast<std::int16_t>(std::lrint(backend.frames[i] * 32767.0f));
}

int MixerAudioBackend::Start(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) {
    return mixer.Start(clip, loop, volume);
}

void MixerAudioBackend::Stop(int voice) { mixer.Stop(voice); }

void MixerAudioBackend::SetVolume(int voice, float volume) { mixer.SetVolume(voice, volume); }

void MixerAudioBackend::SetPaused(bool paused) { mixer.SetPaused(paused); }

}  // namespace Engine
