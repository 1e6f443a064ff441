#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/VoiceMixer.h"

namespace Engine {

/// Sound on the audio device through SDL2_mixer: the device opens at the rate and format the
/// mixer's settings give, and every voice is mixed straight into the device's buffers in that rate
/// and format, a buffer at a time (no clip is ever converted whole).
class MixerAudioBackend final : public AudioBackend {
public:
    /// Opens the device; on failure returns nullptr and sets `error` to SDL's reason.
    static std::unique_ptr<MixerAudioBackend> Open(std::string& error);
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    [[nodiscard]] std::string_view name() const noexcept override { return "SDL2_mixer"; }
    [[nodiscard]] int sampleRate() const noexcept override { return mixer.sampleRate(); }
    [[nodiscard]] bool audible() const noexcept override { return true; }
    int Start(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    void SetPaused(bool paused) override;
    /// Voices still sounding or fading out (for tests).
    [[nodiscard]] std::size_t voiceCount() const { return mixer.voiceCount(); }

private:
    MixerAudioBackend(int frequency, std::uint16_t format, int channels);
    /// The device's callback: mixes the next buffer.
    static void Fill(void* self, std::uint8_t* stream, int bytes);

    std::uint16_t deviceFormat;
    VoiceMixer mixer;
    std::vector<float> frames;  // the buffer being mixed, touched only on the device's thread
};

}  // namespace Engine
