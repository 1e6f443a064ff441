#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "content/Sound/SoundBank.h"

using Components::Manager::MusicType;
using Content::Sound::SoundBank;

namespace {

TEST(SoundBank, EveryTuneLoopsWithoutAClickAtTheSeam) {
    for (MusicType type : {MusicType::Main, MusicType::Road1, MusicType::Road2, MusicType::Fight}) {
        const std::vector<float> samples = SoundBank::Music(type);
        ASSERT_EQ(samples.size(), SoundBank::MusicSamples(type));
        float largestInside = 0.0f;
        for (std::size_t i = 1; i < samples.size(); ++i)
            largestInside = std::max(largestInside, std::abs(samples[i] - samples[i - 1]));
        const float seam = std::abs(samples.front() - samples.back());
        EXPECT_LE(seam, largestInside) << "tune " << static_cast<int>(type);
    }
}

}  // namespace
