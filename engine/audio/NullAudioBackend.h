#pragma once

#include "engine/audio/AudioBackend.h"

namespace Engine {

/// Plays nothing: for headless runs and machines without an audio device.
class NullAudioBackend final : public AudioBackend {
public:
    /// The rate a device usually opens with, so clip lengths match a run with sound.
    static constexpr int kSampleRate = 44100;

    [[nodiscard]] std::string_view name() const noexcept override { return "null"; }
    [[nodiscard]] int sampleRate() const noexcept override { return kSampleRate; }
    [[nodiscard]] bool audible() const noexcept override { return false; }
    int Start(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    void SetPaused(bool /*paused*/) override {}
};

}  // namespace Engine
