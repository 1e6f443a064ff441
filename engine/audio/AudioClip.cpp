/*
 * Builds immutable clips, either from ready samples or from a function that synthesises them
 * later. Both routes pass Check before a clip is created, so a clip in hand has 1 or 2 channels
 * and a positive rate. FromSamples goes through Make, which picks the float or the integer store.
 * Composed records only the length and the function, and floatSamples runs that function on the
 * first read.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <type_traits>

#include "engine/core/Debug.h"

namespace Engine {

AudioClip::AudioClip(std::string name, int sampleRate, int channels, SampleFormat format)
    : clipName(std::move(name)), rate(sampleRate), channelCount(channels), sampleFormat(format) {}

// Reports the first problem found. The channel test leads because the last test divides by the
// channel count, which must not be 0 there. Five samples in 2 channels fail, as the third frame
// would lack its second sample.
bool AudioClip::Check(const std::string& name, std::size_t sampleCount, int sampleRate, int channels) {
    const char* problem = nullptr;
    if (channels != 1 && channels != 2)
        problem = "channels must be 1 or 2";
    else if (sampleRate <= 0)
        problem = "the sample rate must be above 0";
    else if (sampleCount == 0)
        problem = "it has no samples";
    else if (sampleCount % static_cast<std::size_t>(channels) != 0)
        problem = "the sample count is not a multiple of the channels";
    if (problem) Debug::LogError("AudioClip '" + name + "': " + problem);
    return problem == nullptr;
}

template <class Sample>
std::shared_ptr<const AudioClip> AudioClip::Make(std::string name, std::vector<Sample> samples,
                                                 int sampleRate, int channels) {
    if (!Check(name, samples.size(), sampleRate, channels)) return nullptr;
    constexpr bool isFloat = std::is_same_v<Sample, float>;
    // Uses new because make_shared cannot reach the private constructor.
    std::shared_ptr<AudioClip> clip(new AudioClip(std::move(name), sampleRate, channels,
                                                  isFloat ? SampleFormat::Float32 : SampleFormat::Int16));
    clip->frameCount = samples.size() / static_cast<std::size_t>(channels);
    // Decided at compile time, since the branch not taken would assign a vector of the wrong
    // sample type.
    if constexpr (isFloat)
        clip->floats = std::move(samples);
    else
        clip->ints = std::move(samples);
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Composed(std::string name, std::size_t frames, int sampleRate,
                                                     int channels,
                                                     std::function<std::vector<float>()> compose) {
    // A channel count of 0 or less is lifted to 1 only for the product; Check still gets the
    // original value and refuses it.
    if (!Check(name, frames * static_cast<std::size_t>(std::max(channels, 1)), sampleRate, channels))
        return nullptr;
    std::shared_ptr<AudioClip> clip(
        new AudioClip(std::move(name), sampleRate, channels, SampleFormat::Float32));
    clip->frameCount = frames;
    clip->compose = std::move(compose);
    return clip;
}

const std::vector<float>& AudioClip::floatSamples() const {
    // Threads that read at the same time wait until the first has filled the samples. If compose
    // throws, the flag stays unset and the next read tries again.
    if (compose)
        std::call_once(composed, [this] {
            floats = compose();
            const std::size_t expected = frameCount * static_cast<std::size_t>(channelCount);
            // Holds the store to the length already announced: 1000 stereo frames need 2000
            // floats, so 1990 gain ten zeros and 2010 lose ten.
            if (floats.size() != expected) {
                Debug::LogError("AudioClip '" + clipName + "': composed " + std::to_string(floats.size()) +
                                " samples instead of " + std::to_string(expected));
                floats.resize(expected, 0.0f);
            }
        });
    return floats;
}

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> samples,
                                                        int sampleRate, int channels) {
    return Make(std::move(name), std::move(samples), sampleRate, channels);
}

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string name, std::vector<std::int16_t> samples,
                                                        int sampleRate, int channels) {
    return Make(std::move(name), std::move(samples), sampleRate, channels);
}

std::size_t AudioClip::frames() const noexcept { return frameCount; }

}  // namespace Engine
