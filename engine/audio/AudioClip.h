#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Engine {

/// The sample type a clip keeps its PCM data in.
enum class SampleFormat { Float32, Int16 };

/// A sound: interleaved PCM samples (mono or stereo) at a sample rate. Immutable once made and
/// shared between the sources that play it. A composed clip makes its samples the first time they
/// are read (from any thread), so a long synthesised tune costs nothing until it first sounds.
class AudioClip {
public:
    /// Makes a clip of float samples in [-1, 1], interleaved by channel (1 or 2 channels).
    /// Bad input (no samples, a channel count other than 1 or 2, a rate of 0 or less, or a sample
    /// count that is not a multiple of the channels) logs an error naming the clip and returns nullptr.
    static std::shared_ptr<const AudioClip> FromSamples(std::string name, std::vector<float> samples,
                                                        int sampleRate, int channels);
    /// The same for signed 16-bit samples.
    static std::shared_ptr<const AudioClip> FromSamples(std::string name, std::vector<std::int16_t> samples,
                                                        int sampleRate, int channels);
    /// A clip of `frames` sample frames whose float samples `compose` makes on their first read; its
    /// length is known at once. Composed samples of another count are cut or padded with silence,
    /// with an error line naming the clip. Bad sizes are refused as by FromSamples.
    static std::shared_ptr<const AudioClip> Composed(std::string name, std::size_t frames, int sampleRate,
                                                     int channels,
                                                     std::function<std::vector<float>()> compose);

    [[nodiscard]] const std::string& name() const noexcept { return clipName; }
    /// Seconds of sound: sample frames / sample rate.
    [[nodiscard]] float length() const noexcept { return static_cast<float>(frames()) / rate; }
    /// Sample frames (one sample per channel each).
    [[nodiscard]] std::size_t frames() const noexcept;
    /// Sample frames per second.
    [[nodiscard]] int frequency() const noexcept { return rate; }
    [[nodiscard]] int channels() const noexcept { return channelCount; }
    [[nodiscard]] SampleFormat format() const noexcept { return sampleFormat; }
    /// The samples when the format is Float32 (empty otherwise); a composed clip makes them now.
    [[nodiscard]] const std::vector<float>& floatSamples() const;
    /// The samples when the format is Int16 (empty otherwise).
    [[nodiscard]] const std::vector<std::int16_t>& int16Samples() const noexcept { return ints; }

private:
    AudioClip(std::string name, int sampleRate, int channels, SampleFormat format);
    template <class Sample>
    static std::shared_ptr<const AudioClip> Make(std::string name, std::vector<Sample> samples,
                                                 int sampleRate, int channels);
    static bool Check(const std::string& name, std::size_t sampleCount, int sampleRate, int channels);

    std::string clipName;
    int rate;
    int channelCount;
    SampleFormat sampleFormat;
    std::size_t frameCount = 0;
    // Composed clips: `compose` fills `floats` once, on the first read.
    std::function<std::vector<float>()> compose;
    mutable std::once_flag composed;
    mutable std::vector<float> floats;
    std::vector<std::int16_t> ints;
};

}  // namespace Engine
