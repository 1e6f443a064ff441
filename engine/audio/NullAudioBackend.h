#pragma once

#include "engine/audio/AudioBackend.h"

namespace Engine {

/// Plays nothing: for headless runs and machines without an audio device.
class NullAudioBackend final : public AudioBackend {
public:
    [[nodiscard]] std::string_view name() const noexcept override { return "null"; }
    int Start(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    void SetPaused(bool /*paused*/) override {}
};

}  // namespace Engine
