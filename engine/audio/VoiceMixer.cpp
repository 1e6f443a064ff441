#include "engine/audio/VoiceMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace Engine {
namespace {

/// One step of a linear ramp from `value` towards `target`.
float Approach(float value, float target, float step) noexcept {
    return value < target ? std::min(target, value + step) : std::max(target, value - step);
}

}  // namespace

VoiceMixer::VoiceMixer(int sampleRate, int channels)
    : rate(std::max(sampleRate, 1)),
      channelCount(std::max(channels, 1)),
      fadeStep(static_cast<float>(1.0 / (kFadeSec * rate))),
      releaseCoeff(static_cast<float>(1.0 - std::exp(-1.0 / (kReleaseSec * rate)))) {}

int VoiceMixer::Start(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) {
    if (!clip || clip->frames() == 0) return -1;
    Voice voice;
    voice.clip = clip;
    // Read here, on the caller's thread: a composed clip that is not ready yet is made now, never
    // on the device's thread.
    if (clip->format() == SampleFormat::Float32)
        voice.floats = clip->floatSamples().data();
    else
        voice.ints = clip->int16Samples().data();
    voice.frames = clip->frames();
    voice.clipChannels = clip->channels();
    voice.step = static_cast<double>(clip->frequency()) / rate;
    voice.loop = loop;
    voice.target = std::clamp(volume, 0.0f, 1.0f);
    std::lock_guard lock(guard);
    voice.id = ++lastVoice;
    voices.push_back(std::move(voice));
    return lastVoice;
}

void VoiceMixer::Stop(int voice) {
    std::lock_guard lock(guard);
    for (Voice& v : voices)
        if (v.id == voice) {
            v.stopping = true;
            v.target = 0.0f;
        }
}

void VoiceMixer::SetVolume(int voice, float volume) {
    std::lock_guard lock(guard);
    for (Voice& v : voices)
        if (v.id == voice && !v.stopping) v.target = std::clamp(volume, 0.0f, 1.0f);
}

void VoiceMixer::SetPaused(bool value) {
    std::lock_guard lock(guard);
    paused = value;
}

std::size_t VoiceMixer::voiceCount() const {
    std::lock_guard lock(guard);
    return voices.size();
}

std::uint64_t VoiceMixer::limitedFrames() const {
    std::lock_guard lock(guard);
    return limited;
}

float VoiceMixer::Sample(const Voice& voice, std::size_t frame, int channel) const noexcept {
    const std::size_t index = frame * static_cast<std::size_t>(voice.clipChannels) +
                              static_cast<std::size_t>(std::min(channel, voice.clipChannels - 1));
    return voice.floats ? voice.floats[index] : static_cast<float>(voice.ints[index]) / 32768.0f;
}

void VoiceMixer::MixVoice(Voice& voice, float* out, const float* masterGain, std::size_t frames) const {
    const auto length = static_cast<double>(voice.frames);
    const int mixed = std::min(channelCount, 2);
    for (std::size_t f = 0; f < frames; ++f) {
        if (voice.position >= length) {
            if (!voice.loop) {
                voice.ended = true;
                return;
            }
            voice.position = std::fmod(voice.position, length);
        }
        const auto at = static_cast<std::size_t>(voice.position);
        const auto fraction = static_cast<float>(voice.position - static_cast<double>(at));
        // The frame after the last is the first again for a loop, silence otherwise.
        const std::size_t next = at + 1 < voice.frames ? at + 1 : 0;
        const bool nextSounds = at + 1 < voice.frames || voice.loop;
        voice.gain = Approach(voice.gain, voice.target, fadeStep);
        const float gain = voice.gain * masterGain[f];
        for (int c = 0; c < mixed; ++c) {
            const float a = Sample(voice, at, c);
            const float b = nextSounds ? Sample(voice, next, c) : 0.0f;
            out[f * static_cast<std::size_t>(channelCount) + static_cast<std::size_t>(c)] +=
                gain * (a + (b - a) * fraction);
        }
        voice.position += voice.step;
        if (voice.stopping && voice.gain <= 0.0f) {
            voice.ended = true;
            return;
        }
    }
}

void VoiceMixer::Limit(float* out, std::size_t frames) {
    const auto channels = static_cast<std::size_t>(channelCount);
    for (std::size_t f = 0; f < frames; ++f) {
        float peak = 0.0f;
        for (std::size_t c = 0; c < channels; ++c) peak = std::max(peak, std::abs(out[f * channels + c]));
        // The gain drops at once to what the frame needs and comes back slowly, so the sum never
        // passes the ceiling and a lone loud moment does not pump the rest.
        limiterGain += (1.0f - limiterGain) * releaseCoeff;
        if (limiterGain > 0.9999f) limiterGain = 1.0f;
        if (peak * limiterGain > kCeiling) limiterGain = kCeiling / peak;
        if (limiterGain < 1.0f) {
            ++limited;
            // The clamp only takes the rounding of the gain's division off.
            for (std::size_t c = 0; c < channels; ++c)
                out[f * channels + c] = std::clamp(out[f * channels + c] * limiterGain, -kCeiling, kCeiling);
        }
    }
}

void VoiceMixer::Mix(float* out, std::size_t frames) {
    std::fill(out, out + frames * static_cast<std::size_t>(channelCount), 0.0f);
    std::lock_guard lock(guard);
    // The master gain fades with a pause; once it is silent, the voices hold where they are.
    masterGains.resize(frames);
    std::size_t sounding = 0;
    for (; sounding < frames; ++sounding) {
        if (paused && master <= 0.0f) break;
        master = Approach(master, paused ? 0.0f : 1.0f, fadeStep);
        masterGains[sounding] = master;
    }
    for (Voice& voice : voices) MixVoice(voice, out, masterGains.data(), sounding);
    std::erase_if(voices, [](const Voice& voice) { return voice.ended; });
    Limit(out, sounding);
}

}  // namespace Engine
