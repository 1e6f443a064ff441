/*
 * Links the enabled sources to one output backend. Sources register here and start, stop and
 * adjust their voices through the module, which passes the calls on, while Input advances the
 * clock of those that play. The constructor makes sure that output is set, so the other methods
 * use it without a null test.
 */
#include "engine/audio/AudioModule.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace Engine {

AudioModule::AudioModule(std::unique_ptr<AudioBackend> backend) : output(std::move(backend)) {
    // A null backend asks for silence: Install passes one when headless and when the device fails
    // to open.
    if (!output) output = std::make_unique<NullAudioBackend>();
}

// Defined here because destroying the unique_ptr needs the complete AudioBackend type, which the
// header only declares.
AudioModule::~AudioModule() = default;

AudioModule& AudioModule::Install(Runtime& runtime, bool headless) {
    // A second call changes nothing: the module already there stays, whatever headless says now.
    if (auto* existing = runtime.GetModule<AudioModule>()) return *existing;
    std::unique_ptr<AudioBackend> backend;
    if (!headless) {
        std::string error;
        backend = MixerAudioBackend::Open(error);
        if (!backend)
            Debug::LogError("The audio device cannot open (" + error + "); the game runs without sound");
    }
    return runtime.AddModule<AudioModule>(std::move(backend));
}

std::string_view AudioModule::backendName() const noexcept { return output->name(); }

int AudioModule::sampleRate() const noexcept { return output->sampleRate(); }

bool AudioModule::audible() const noexcept { return output->audible(); }

int AudioModule::playingCount() const noexcept {
    return static_cast<int>(std::count_if(sources.begin(), sources.end(),
                                          [](const AudioSource* source) { return source->isPlaying(); }));
}

void AudioModule::SetPaused(bool paused) { output->SetPaused(paused); }

void AudioModule::Input() {
    const double realSec = Time::unscaledDeltaTime();
    // Advancing may stop a source but never registers or removes one, so the list holds still.
    for (AudioSource* source : sources)
        if (source->isPlaying()) source->Advance(realSec);
}

void AudioModule::Register(AudioSource& source) { sources.push_back(&source); }

void AudioModule::Unregister(AudioSource& source) { std::erase(sources, &source); }

int AudioModule::StartVoice(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) {
    return output->Start(clip, loop, volume);
}

void AudioModule::StopVoice(int voice) {
    // A source without a voice holds -1, which is also what a backend returns when nothing sounds.
    if (voice >= 0) output->Stop(voice);
}

void AudioModule::SetVoiceVolume(int voice, float volume) {
    if (voice >= 0) output->SetVolume(voice, volume);
}

}  // namespace Engine
