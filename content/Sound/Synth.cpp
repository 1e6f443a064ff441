/*
 * Mixes simple voices into one mono float buffer. Each voice converts its start and duration to a
 * sample span, computes its envelope and waveform per sample, and adds the result through Add, so
 * voices overlap freely. Pluck and Noise draw from one running noise state, so their order changes
 * the exact samples. Finish comes last: it sets the level and moves the buffer out, leaving the
 * Synth unusable.
 */
#include "content/Sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Content::Sound {
namespace {

// The phase counts cycles, not radians, and only its fractional part matters. Triangle starts at
// its peak of 1 and reaches -1 at half a cycle, so it relies on the caller's envelope to start
// without a click.
float Oscillator(Synth::Wave wave, float phase) {
    const float p = phase - std::floor(phase);
    switch (wave) {
        case Synth::Wave::Triangle:
            return 4.0f * std::abs(p - 0.5f) - 1.0f;
        case Synth::Wave::Square:
            return p < 0.5f ? 0.6f : -0.6f;
        case Synth::Wave::Saw:
            return (2.0f * p - 1.0f) * 0.7f;
        case Synth::Wave::Sine:
            break;
    }
    return std::sin(2.0f * std::numbers::pi_v<float> * p);
}

}  // namespace

Synth::Synth(int sampleRate, float seconds, bool loops)
    : rate(sampleRate), samples(SamplesFor(seconds, sampleRate), 0.0f), looping(loops) {}

// The floor of 0.01 s gives even a zero length some samples at audio rates, which Add needs for
// its modulo.
std::size_t Synth::SamplesFor(float seconds, int sampleRate) noexcept {
    return static_cast<std::size_t>(std::max(0.01f, seconds) * static_cast<float>(sampleRate));
}

// Fractions of a sample are cut off. Neither time may be negative, since the results are unsigned.
Synth::Span Synth::SpanOf(float start, float duration) const noexcept {
    return {static_cast<std::size_t>(start * static_cast<float>(rate)),
            static_cast<std::size_t>(duration * static_cast<float>(rate))};
}

// Ramps a voice from zero at its first sample to zero at its last, so it neither starts nor stops
// with a click. Short voices use half their length as the ramp: with 100 samples and a ramp of 50,
// sample 25 gets 0.5 and sample 99 gets 0.
float Synth::Edge(std::size_t i, std::size_t count) const noexcept {
    const float ramp =
        std::max(1.0f, std::min(EdgeSec * static_cast<float>(rate), static_cast<float>(count) / 2.0f));
    const float fromStart = static_cast<float>(i) / ramp;
    const float toEnd = static_cast<float>(count - 1 - std::min(i, count - 1)) / ramp;
    return std::min({1.0f, fromStart, toEnd});
}

void Synth::Add(std::size_t index, float value) {
    // In a looping buffer of 1000 samples, index 1003 lands on 3; without looping it is dropped.
    if (looping) index %= samples.size();
    if (index < samples.size()) samples[index] += value;
}

float Synth::NextWhite() noexcept {
    noiseState = noiseState * 1664525u + 1013904223u;
    // Dropping 8 of 32 bits leaves 24, which a float holds exactly; the division and subtraction
    // map them to -1 up to just under 1.
    return static_cast<float>(noiseState >> 8) / 8388608.0f - 1.0f;
}

void Synth::Tone(float start, float duration, float hz, float gain, Wave wave, float attack) {
    const Span span = SpanOf(start, duration);
    // Whatever the duration, the exponential has fallen to e^-4, about 2 percent, at the end.
    const float decay = 4.0f / std::max(duration, 0.01f);
    for (std::size_t i = 0; i < span.count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        const float envelope = std::min(1.0f, t / attack) * std::exp(-decay * t) * Edge(i, span.count);
        Add(span.first + i, gain * envelope * Oscillator(wave, hz * t));
    }
}

// A plucked string: a line of noise one period long is read round and round, and each value read
// is replaced by the average with its neighbour. High frequencies fade first, leaving a tone at
// the pitch set by the line's length. At 44100 Hz a 440 Hz note uses 100 samples.
void Synth::Pluck(float start, float duration, float hz, float gain) {
    const auto period = static_cast<std::size_t>(std::max(2.0f, static_cast<float>(rate) / hz));
    std::vector<float> line(period);
    for (float& v : line) v = NextWhite();
    // The string loses the same share of its energy per second at any rate.
    const float damping = std::pow(0.996f, 22050.0f / static_cast<float>(rate));
    const Span span = SpanOf(start, duration);
    for (std::size_t i = 0; i < span.count; ++i) {
        const std::size_t k = i % period;
        const float out = line[k];
        line[k] = 0.5f * (line[k] + line[(k + 1) % period]) * damping;
        Add(span.first + i, gain * out * Edge(i, span.count));
    }
}

void Synth::Drum(float start, float gain, float fromHz, float toHz, float duration) {
    const Span span = SpanOf(start, duration);
    float phase = 0.0f;
    for (std::size_t i = 0; i < span.count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        const float hz = toHz + (fromHz - toHz) * std::exp(-t * 18.0f);
        // The pitch changes, so phase is summed sample by sample; multiplying the current pitch by
        // the time would bend it wrongly. From 520 to 330 Hz, the pitch is near 361 Hz after 0.1
        // s.
        phase += hz / static_cast<float>(rate);
        Add(span.first + i, gain * std::exp(-t * 9.0f) * Edge(i, span.count) * Oscillator(Wave::Sine, phase));
    }
}

void Synth::Noise(float start, float duration, float gain, float brightness) {
    const Span span = SpanOf(start, duration);
    float low = 0.0f;
    // The share of the previous output kept by this low-pass filter: brightness 0.9 keeps 0.1 and
    // stays close to white. The cap of 0.98 lets some noise through even at brightness 0.
    const float keep = std::clamp(1.0f - brightness, 0.0f, 0.98f);
    for (std::size_t i = 0; i < span.count; ++i) {
        low = low * keep + NextWhite() * (1.0f - keep);
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        Add(span.first + i,
            gain * low * std::exp(-t * 6.0f / std::max(duration, 0.01f)) * Edge(i, span.count));
    }
}

void Synth::Sweep(float start, float duration, float fromHz, float toHz, float gain, Wave wave) {
    const Span span = SpanOf(start, duration);
    float phase = 0.0f;
    for (std::size_t i = 0; i < span.count; ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(std::max<std::size_t>(span.count, 1));
        phase += (fromHz + (toHz - fromHz) * u) / static_cast<float>(rate);
        // Half a sine wave, so the sweep swells to its loudest midway, where 360 to 1080 Hz has
        // reached 720 Hz.
        const float envelope = std::sin(std::numbers::pi_v<float> * u) * Edge(i, span.count);
        Add(span.first + i, gain * envelope * Oscillator(wave, phase));
    }
}

void Synth::Bell(float start, float duration, float hz, float gain) {
    // Pairs of frequency ratio and gain. The ratios are not whole numbers, which gives the
    // metallic sound, and higher partials also die sooner: for a duration of 0.6 s the first rings
    // 0.9 s, the third about 0.17 s.
    static constexpr float partials[][2] = {{1.0f, 1.0f}, {2.76f, 0.5f}, {5.4f, 0.25f}, {8.93f, 0.12f}};
    for (const auto& partial : partials)
        Tone(start, duration / partial[0] * 1.5f, hz * partial[0], gain * partial[1]);
}

std::vector<float> Synth::Finish(float peak) {
    float loudest = 0.0f;
    for (float v : samples) loudest = std::max(loudest, std::abs(v));
    // A silent buffer gets scale 0 instead of a division by zero.
    const float scale = loudest > 0.0f ? peak / loudest : 0.0f;
    // What rings past the end of a timeline that does not loop is cut there: fade it out.
    const std::size_t fade =
        looping ? 0 : std::min<std::size_t>(samples.size(), static_cast<std::size_t>(rate / 100));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] *= scale;
        // With a fade of 0, for loops, this is never true, so the division below is never by zero.
        if (i + fade >= samples.size())
            samples[i] *= static_cast<float>(samples.size() - 1 - i) / static_cast<float>(fade);
    }
    return std::move(samples);
}

float Synth::Pentatonic(float rootHz, int step) {
    static constexpr int semitones[] = {0, 2, 4, 7, 9};
    // Integer division rounds toward zero, so negative steps are shifted to round down. Step -1
    // gives octave -1 and degree 4, three semitones below the root; step 7 gives octave 1 and
    // degree 2.
    const int octave = step >= 0 ? step / 5 : (step - 4) / 5;
    const int degree = step - octave * 5;
    return rootHz * std::pow(2.0f, static_cast<float>(octave) + semitones[degree] / 12.0f);
}

}  // namespace Content::Sound
