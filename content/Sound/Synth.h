#pragma once

#include <cstdint>
#include <vector>

namespace Content::Sound {

/// Mono float samples in -1..1 at a sample rate, made in code: tones, plucks, drums and noise
/// mixed onto a timeline. Deterministic: the same calls give the same samples. Every sound laid on
/// the timeline rises from silence and falls back to it over a few milliseconds, so none of them
/// starts or ends with a step.
class Synth {
public:
    /// The fade at each end of every sound laid on the timeline.
    static constexpr float EdgeSec = 0.003f;

    /// A timeline of `seconds` at `sampleRate`. A looping one (music) wraps what rings past its
    /// end around to its start, so the loop seam is as smooth as any other instant of the tune.
    Synth(int sampleRate, float seconds, bool loops = false);
    /// The samples a synth of this many seconds holds at this rate.
    [[nodiscard]] static std::size_t SamplesFor(float seconds, int sampleRate) noexcept;

    enum class Wave { Sine, Triangle, Square, Saw };

    /// A tone with a soft attack and an exponential decay.
    void Tone(float start, float duration, float hz, float gain, Wave wave = Wave::Sine,
              float attack = 0.01f);
    /// A plucked string (Karplus-Strong), like a zither.
    void Pluck(float start, float duration, float hz, float gain);
    /// A drum: a sine that falls in pitch.
    void Drum(float start, float gain, float fromHz = 140.0f, float toHz = 50.0f, float duration = 0.35f);
    /// A burst of filtered noise (hits, shakers, crashes).
    void Noise(float start, float duration, float gain, float brightness = 0.5f);
    /// A pitch sweep (whooshes, rising starts).
    void Sweep(float start, float duration, float fromHz, float toHz, float gain, Wave wave = Wave::Triangle);
    /// A metal bell or gong: inharmonic partials with a long decay.
    void Bell(float start, float duration, float hz, float gain);

    /// Scales the whole mix so its peak is `peak`; a timeline that does not loop fades its last
    /// milliseconds, since what rings past its end is cut there.
    [[nodiscard]] std::vector<float> Finish(float peak = 0.8f);

    /// Hz of a note of the five-tone scale: step 0 is `rootHz`; steps go up the scale, wrapping octaves.
    [[nodiscard]] static float Pentatonic(float rootHz, int step);

private:
    /// The span of a sound in samples.
    struct Span {
        std::size_t first;
        std::size_t count;
    };
    [[nodiscard]] Span SpanOf(float start, float duration) const noexcept;
    /// 0 at both ends of a span of `count` samples, rising to 1 within EdgeSec.
    [[nodiscard]] float Edge(std::size_t i, std::size_t count) const noexcept;
    void Add(std::size_t index, float value);
    [[nodiscard]] float NextWhite() noexcept;

    int rate;
    std::vector<float> samples;
    bool looping;
    std::uint32_t noiseState = 0x1234567u;
};

}  // namespace Content::Sound
