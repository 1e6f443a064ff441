#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace Engine {

class AudioClip;

/// Mixes the playing voices into float frames at the device's rate and channel layout, on the
/// device's thread, while the main thread starts and stops them. Every voice fades in and out over
/// a few milliseconds (a start, a stop, a volume change or a pause never steps the signal), and a
/// limiter holds the sum under full scale however many voices overlap.
class VoiceMixer {
public:
    /// Fade of a voice's start and stop, and ramp of a volume change.
    static constexpr double kFadeSec = 0.004;
    /// The most the mix reaches, a little under full scale.
    static constexpr float kCeiling = 0.9f;
    /// How fast the limiter gives back the gain it took.
    static constexpr double kReleaseSec = 0.08;

    VoiceMixer(int sampleRate, int channels);

    [[nodiscard]] int sampleRate() const noexcept { return rate; }
    [[nodiscard]] int channels() const noexcept { return channelCount; }

    /// Starts the clip from its beginning at volume 0..1, once or looping; returns a voice id (-1
    /// without a clip). A clip of another rate plays at its own pitch, read at the mixer's rate.
    int Start(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume);
    /// Fades the voice out and then drops it; an ended voice is ignored.
    void Stop(int voice);
    /// Ramps a sounding voice to the volume (0..1).
    void SetVolume(int voice, float volume);
    /// Fades the whole mix out and holds every voice where it is, or fades back in.
    void SetPaused(bool paused);

    /// Writes `frames` interleaved frames to `out` (frames × channels floats, in -kCeiling..kCeiling).
    void Mix(float* out, std::size_t frames);

    /// Voices still sounding or fading out.
    [[nodiscard]] std::size_t voiceCount() const;
    /// Frames the limiter has turned down so far (a mix with headroom leaves it at 0).
    [[nodiscard]] std::uint64_t limitedFrames() const;

private:
    struct Voice {
        int id = 0;
        std::shared_ptr<const AudioClip> clip;
        const float* floats = nullptr;
        const std::int16_t* ints = nullptr;
        std::size_t frames = 0;
        int clipChannels = 1;
        double position = 0.0;
        double step = 1.0;
        bool loop = false;
        float gain = 0.0f;
        float target = 0.0f;
        bool stopping = false;
        bool ended = false;
    };
    [[nodiscard]] float Sample(const Voice& voice, std::size_t frame, int channel) const noexcept;
    /// Adds the voice's next `frames` frames, each scaled by `master`, to `out`.
    void MixVoice(Voice& voice, float* out, const float* master, std::size_t frames) const;
    void Limit(float* out, std::size_t frames);

    int rate;
    int channelCount;
    float fadeStep;
    float releaseCoeff;
    mutable std::mutex guard;
    std::vector<Voice> voices;
    std::vector<float> masterGains;
    int lastVoice = 0;
    bool paused = false;
    float master = 1.0f;
    float limiterGain = 1.0f;
    std::uint64_t limited = 0;
};

}  // namespace Engine
