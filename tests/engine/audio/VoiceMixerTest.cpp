/*
 * Mixes voices into plain buffers with no device, so single frames can be compared with computed
 * values. The test clips are shaped to make faults readable: a ramp turns a sample value into a
 * playback position, a constant leaves just the gain visible, and a loud sine drives the limiter.
 * Gain changes are judged by the largest jump between neighbouring samples, carried across buffer
 * borders by passing in the last sample of the buffer before. Mixing is what moves a voice on, so
 * the order of Mix and the control calls decides the result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/VoiceMixer.h"

using namespace Engine;

namespace {

constexpr int kRate = 44100;
// The fade's length in output frames; the checks need it to be shorter than the 1000 frame buffers
// they mix.
const double kFadeFrames = VoiceMixer::kFadeSec * kRate;

/// A mono clip whose sample i is i / frames / 2: any frame read shows where the voice is.
std::shared_ptr<const AudioClip> RampClip(std::size_t frames, int rate) {
    // With 4000 frames, sample 1000 is 0.125 and the last one 0.499875, so a drop to 0 after the
    // end cannot be mistaken for the ramp.
    std::vector<float> samples(frames);
    for (std::size_t i = 0; i < frames; ++i)
        samples[i] = 0.5f * static_cast<float>(i) / static_cast<float>(frames);
    return AudioClip::FromSamples("ramp", std::move(samples), rate, 1);
}

std::shared_ptr<const AudioClip> ConstantClip(float value, std::size_t frames = kRate) {
    return AudioClip::FromSamples("constant", std::vector<float>(frames, value), kRate, 1);
}

/// The left channel of `frames` mixed stereo frames.
std::vector<float> MixLeft(VoiceMixer& mixer, std::size_t frames) {
    // Frames are interleaved: frame f has its left sample at f * 2 and its right one at f * 2 + 1.
    std::vector<float> out(frames * 2);
    mixer.Mix(out.data(), frames);
    std::vector<float> left(frames);
    for (std::size_t f = 0; f < frames; ++f) {
        EXPECT_FLOAT_EQ(out[f * 2], out[f * 2 + 1]) << "a mono clip sounds the same on both sides";
        left[f] = out[f * 2];
    }
    return left;
}

float LargestStep(const std::vector<float>& samples, float before) {
    // The jump from the sample before the buffer counts as well, or a click exactly on the border
    // would be missed.
    float largest = std::abs(samples.front() - before);
    for (std::size_t i = 1; i < samples.size(); ++i)
        largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    return largest;
}

TEST(VoiceMixer, PlaysAClipAtItsOwnPitchAndLengthWhateverItsRate) {
    for (int clipRate : {kRate, kRate / 2}) {
        VoiceMixer mixer(kRate, 2);
        mixer.Start(RampClip(4000, clipRate), false, 1.0f);
        const std::vector<float> left = MixLeft(mixer, 10000);
        // Clip frames passed per output frame. At half rate it is 0.5, so output frame 1001 reads
        // position 500.5 and expects 0.0625625, halfway between two samples; taking the nearest
        // sample would miss by more than the tolerance.
        const double step = static_cast<double>(clipRate) / kRate;
        for (std::size_t f : {std::size_t{1000}, std::size_t{1001}, std::size_t{2999}})
            EXPECT_NEAR(left[f], 0.5 * f * step / 4000.0, 1e-5)
                << "frame " << f << " of a clip at " << clipRate;
        // At half rate 4000 / 0.5 gives 8000 output frames: frame 7998 still reads near the top of
        // the ramp and frame 8001 is silent.
        const auto heard = static_cast<std::size_t>(4000 / step);
        EXPECT_GT(left[heard - 2], 0.49f) << clipRate;
        EXPECT_EQ(left[heard + 1], 0.0f) << "the clip has ended, " << clipRate;
        EXPECT_EQ(mixer.voiceCount(), 0u);
    }
    VoiceMixer mixer(kRate, 2);
    std::vector<float> stereo(2000);
    // Opposite signs on the two sides show any swapping or blending of the channels.
    for (std::size_t i = 0; i < stereo.size(); i += 2) {
        stereo[i] = 0.25f;
        stereo[i + 1] = -0.25f;
    }
    mixer.Start(AudioClip::FromSamples("stereo", stereo, kRate, 2), false, 1.0f);
    std::vector<float> out(1000 * 2);
    mixer.Mix(out.data(), 1000);
    EXPECT_FLOAT_EQ(out[500 * 2], 0.25f);
    EXPECT_FLOAT_EQ(out[500 * 2 + 1], -0.25f);
}

TEST(VoiceMixer, StartsStopsAndVolumeChangesRampOverTheFadeInsteadOfStepping) {
    VoiceMixer mixer(kRate, 2);
    const int voice = mixer.Start(ConstantClip(0.5f), true, 1.0f);
    // The steepest change allowed is the full 0.5 level spread evenly over the fade, with 1 % room
    // for rounding.
    const float allowed = static_cast<float>(0.5 / kFadeFrames) * 1.01f;
    const std::vector<float> start = MixLeft(mixer, 1000);
    EXPECT_LE(LargestStep(start, 0.0f), allowed) << "start";
    EXPECT_FLOAT_EQ(start.back(), 0.5f);

    mixer.SetVolume(voice, 0.5f);
    const std::vector<float> softer = MixLeft(mixer, 1000);
    EXPECT_LE(LargestStep(softer, start.back()), allowed) << "volume change";
    EXPECT_FLOAT_EQ(softer.back(), 0.25f);

    mixer.Stop(voice);
    const std::vector<float> stop = MixLeft(mixer, 1000);
    EXPECT_LE(LargestStep(stop, softer.back()), allowed) << "stop";
    EXPECT_GT(stop[static_cast<std::size_t>(kFadeFrames / 4)], 0.0f) << "still fading";
    EXPECT_EQ(stop[static_cast<std::size_t>(kFadeFrames) + 1], 0.0f) << "silent after the fade";
    EXPECT_EQ(mixer.voiceCount(), 0u);
    mixer.Stop(voice);  // an ended voice is ignored
    mixer.SetVolume(voice, 1.0f);
    EXPECT_EQ(MixLeft(mixer, 10).back(), 0.0f);
}

TEST(VoiceMixer, TheLimiterHoldsAnyPileOfVoicesUnderTheCeilingAndLeavesAQuietMixAlone) {
    std::vector<float> sine(kRate);
    for (std::size_t i = 0; i < sine.size(); ++i)
        sine[i] = 0.9f * std::sin(2.0f * std::numbers::pi_v<float> * 440.0f * static_cast<float>(i) / kRate);
    const auto loud = AudioClip::FromSamples("sine", sine, kRate, 1);

    VoiceMixer pile(kRate, 2);
    // 50 equal sines started together add up in phase, to a peak near 50 * 0.9 = 45 before
    // limiting.
    for (int i = 0; i < 50; ++i) pile.Start(loud, false, 1.0f);
    std::vector<float> out(kRate / 2 * 2);
    pile.Mix(out.data(), kRate / 2);
    float peak = 0.0f;
    for (float v : out) peak = std::max(peak, std::abs(v));
    EXPECT_LE(peak, VoiceMixer::kCeiling);
    EXPECT_GT(peak, VoiceMixer::kCeiling * 0.95f) << "turned down to the ceiling, not below";
    EXPECT_GT(pile.limitedFrames(), 0u);

    VoiceMixer quiet(kRate, 2);
    // Half of 0.9 peaks at 0.45, which the limiter must pass unchanged; the comparison begins at
    // frame 1000, after the start fade.
    quiet.Start(loud, false, 0.5f);
    const std::vector<float> left = MixLeft(quiet, kRate / 2);
    for (std::size_t f = 1000; f < left.size(); f += 997) EXPECT_NEAR(left[f], 0.5f * sine[f], 1e-6f) << f;
    EXPECT_EQ(quiet.limitedFrames(), 0u);
}

TEST(VoiceMixer, APauseFadesOutHoldsEveryVoiceWhereItIsAndResumesFromThere) {
    VoiceMixer mixer(kRate, 2);
    mixer.Start(RampClip(kRate, kRate), false, 1.0f);
    const std::vector<float> before = MixLeft(mixer, 1000);
    mixer.SetPaused(true);
    // 2000 frames go well past the fade, so a voice that kept moving while paused would show up as
    // a higher ramp value after the resume.
    const std::vector<float> paused = MixLeft(mixer, 2000);
    EXPECT_LE(LargestStep(paused, before.back()), 1.0f / static_cast<float>(kFadeFrames)) << "pause";
    EXPECT_EQ(paused.back(), 0.0f);
    mixer.SetPaused(false);
    const std::vector<float> resumed = MixLeft(mixer, 1000);
    EXPECT_LE(LargestStep(resumed, 0.0f), 1.0f / static_cast<float>(kFadeFrames)) << "resume";
    // Played: 1000 frames, the fade out, then the 1000 resumed frames.
    EXPECT_NEAR(resumed.back(), 0.5 * (2000.0 + kFadeFrames) / kRate, 1.5 / kRate);
}

}  // namespace
