#pragma once

#include <cstddef>
#include <vector>

/// Measures of a run of mono samples for the sound tests and the recording report.
class Spectrum {
public:
    /// The share (0..1) of the samples' energy in frequencies above `hz`: Hann-windowed blocks
    /// with half overlap, their power spectra summed. Silence gives 0.
    [[nodiscard]] static double ShareAbove(const std::vector<float>& samples, int sampleRate, double hz);
    /// The samples through a second-order high-pass filter at `hz` (what a small speaker leaves).
    [[nodiscard]] static std::vector<float> HighPass(const std::vector<float>& samples, int sampleRate,
                                                     double hz);
    /// Root mean square of samples [first, first + count), clamped to the run.
    [[nodiscard]] static double Rms(const std::vector<float>& samples, std::size_t first, std::size_t count);
};
