/*
 * Checks how sample data becomes a clip, either handed over ready made or composed later by a
 * callback. Ready samples are measured in frames, so length follows from samples, channels and
 * rate, and input that cannot form whole frames gives null plus one logged error. A composed clip
 * promises its frame count up front, runs its callback on the first read and is made to keep that
 * promise.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "tests/support/LogCapture.h"

using namespace Engine;

namespace {

TEST(AudioClip, LengthFollowsTheSampleFramesAndRate) {
    struct Case {
        std::size_t samples;
        int rate;
        int channels;
        float seconds;
    };
    // The second case holds 44100 samples in 2 channels, so 22050 frames, which at 22050 frames a
    // second last 1 second.
    for (const Case& c : {Case{44100, 44100, 1, 1.0f}, Case{44100, 22050, 2, 1.0f},
                          Case{11025, 22050, 1, 0.5f}, Case{3, 48000, 1, 3.0f / 48000.0f}}) {
        const auto floats =
            AudioClip::FromSamples("f", std::vector<float>(c.samples, 0.25f), c.rate, c.channels);
        const auto ints =
            AudioClip::FromSamples("i", std::vector<std::int16_t>(c.samples, 7), c.rate, c.channels);
        ASSERT_TRUE(floats && ints);
        EXPECT_FLOAT_EQ(floats->length(), c.seconds) << c.samples << " samples at " << c.rate;
        EXPECT_FLOAT_EQ(ints->length(), c.seconds) << c.samples << " samples at " << c.rate;
        EXPECT_EQ(floats->frames(), c.samples / static_cast<std::size_t>(c.channels));
        EXPECT_EQ(ints->format(), SampleFormat::Int16);
        EXPECT_EQ(ints->int16Samples().size(), c.samples);
    }
}

TEST(AudioClip, BadSamplesAreRefusedWithALineNamingTheClip) {
    struct Case {
        std::size_t samples;
        int rate;
        int channels;
        const char* reason;
    };
    // Each case breaks one rule and so must log exactly one error; 101 samples in 2 channels would
    // leave half a frame over.
    for (const Case& c : {Case{0, 44100, 1, "no samples"}, Case{100, 0, 1, "sample rate"},
                          Case{100, 44100, 3, "channels"}, Case{101, 44100, 2, "multiple of the channels"}}) {
        LogCapture log;
        EXPECT_EQ(AudioClip::FromSamples("hit", std::vector<float>(c.samples), c.rate, c.channels), nullptr);
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_NE(log.Errors()[0].find("'hit'"), std::string::npos);
        EXPECT_NE(log.Errors()[0].find(c.reason), std::string::npos) << log.Errors()[0];
    }
}

TEST(ComposedAudioClip, KnowsItsLengthAtOnceAndComposesOnceOnTheFirstRead) {
    int composed = 0;
    const auto clip = AudioClip::Composed("tune", 22050, 22050, 1, [&composed] {
        ++composed;
        return std::vector<float>(22050, 0.5f);
    });
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->length(), 1.0f);
    EXPECT_EQ(composed, 0) << "nothing is composed before the samples are read";
    EXPECT_EQ(clip->floatSamples().size(), 22050u);
    EXPECT_FLOAT_EQ(clip->floatSamples()[100], 0.5f);
    EXPECT_EQ(composed, 1);
}

TEST(ComposedAudioClip, SamplesOfAnotherCountAreFittedWithALineNamingTheClip) {
    // The clip promises 100 frames of 2 channels, so 200 samples: 10 are padded with zeros and 300
    // are cut, which the last sample shows as 0 or 0.5.
    for (std::size_t made : {std::size_t{10}, std::size_t{300}}) {
        LogCapture log;
        const auto clip =
            AudioClip::Composed("tune", 100, 22050, 2, [made] { return std::vector<float>(made, 0.5f); });
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->floatSamples().size(), 200u) << made;
        EXPECT_FLOAT_EQ(clip->floatSamples().back(), made < 200 ? 0.0f : 0.5f);
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_NE(log.Errors()[0].find("'tune'"), std::string::npos);
    }
}

}  // namespace
