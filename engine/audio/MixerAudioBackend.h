#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace Engine {

/// Sound on the audio device through SDL2_mixer: each voice on a mixer channel, each clip
/// converted once to the device format and cached while the clip lives.
class MixerAudioBackend final : public AudioBackend {
public:
    /// Opens the device; on failure returns nullptr and sets `error` to SDL's reason.
    static std::unique_ptr<MixerAudioBackend> Open(std::string& error);
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    [[nodiscard]] std::string_view name() const noexcept override { return "SDL2_mixer"; }
    int Start(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    void SetPaused(bool paused) override;
    /// Clips converted and kept for the device (for tests).
    [[nodiscard]] std::size_t cachedClipCount() const noexcept { return chunks.size(); }

private:
    struct CachedChunk {
        std::weak_ptr<const AudioClip> clip;
        std::vector<std::uint8_t> pcm;
        Mix_Chunk* chunk = nullptr;
    };
    MixerAudioBackend(int frequency, std::uint16_t format, int channels);
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
    void ReleaseDeadClips();
    /// A channel that plays nothing, adding channels when all are busy.
    int FreeChannel();

    int deviceFrequency;
    std::uint16_t deviceFormat;
    int deviceChannels;
    std::unordered_map<const AudioClip*, CachedChunk> chunks;
    std::vector<int> channelVoice;  // the voice each mixer channel last started, -1 for none
    std::unordered_map<int, int> voiceChannel;
    int lastVoice = 0;
};

}  // namespace Engine
