#pragma once

#include <cstdint>
#include <vector>

namespace Content::Sound {

/// Mono float samples in -1..1 at one sample rate, made in code: tones, plucks, drums and noise
/// mixed onto a timeline. Deterministic: the same calls give the same samples.
class Synth {
public:
    static constexpr int SampleRate = 22050;

    /// A timeline of `seconds`. A looping one (music) wraps what rings past its end around to its
    /// start, so the loop seam is as smooth as any other instant of the tune.
    explicit Synth(float seconds, bool loops = false);
    /// The samples a synth of this many seconds holds.
    [[nodiscard]] static std::size_t SamplesFor(float seconds) noexcept;

    enum class Wave { Sine, Triangle, Square, Saw };

    /// A tone with a soft attack and an exponential decay.
    void Tone(float start, float duration, float hz, float gain, Wave wave = Wave::Sine,
              float attack = 0.01f);
    /// A plucked string (Karplus-Strong), like a zither.
    void Pluck(float start, float duration, float hz, float gain);
    /// A low drum: a sine that falls in pitch.
    void Drum(float start, float gain, float fromHz = 140.0f, float toHz = 50.0f, float duration = 0.35f);
    /// A burst of filtered noise (hits, shakers, crashes).
    void Noise(float start, float duration, float gain, float brightness = 0.5f);
    /// A pitch sweep (whooshes, rising starts).
    void Sweep(float start, float duration, float fromHz, float toHz, float gain, Wave wave = Wave::Triangle);
    /// A metal bell or gong: inharmonic partials with a long decay.
    void Bell(float start, float duration, float hz, float gain);

    /// Scales the whole mix so its peak is `peak`; a timeline that does not loop fades its last
    /// milliseconds to avoid a click.
    [[nodiscard]] std::vector<float> Finish(float peak = 0.8f);

    /// Hz of a note of the five-tone scale: step 0 is `rootHz`; steps go up the scale, wrapping octaves.
    [[nodiscard]] static float Pentatonic(float rootHz, int step);

private:
    void Add(std::size_t index, float value);
    std::vector<float> samples;
    bool looping;
    std::uint32_t noiseState = 0x1234567u;
};

}  // namespace Content::Sound
