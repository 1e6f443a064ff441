/*
 * Measures and filters mono samples: the share of energy above a frequency through a Fourier
 * transform of overlapping blocks, the root mean square of a range, and a high-pass filter run
 * sample by sample. The functions keep no state between calls.
 */
#include "tests/support/Spectrum.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace {

// Must stay a power of two for Transform; at 44100 Hz a bin is then about 5.4 Hz wide.
constexpr std::size_t kBlock = 8192;

/// In-place radix-2 transform; the size is a power of two.
void Transform(std::vector<std::complex<double>>& a) {
    const std::size_t n = a.size();
    // Puts the values in bit-reversed order, with j counting in reversed bits: for n = 8 it runs
    // 0, 4, 2, 6, 1, 5, 3, 7. Swapping only when i < j keeps a pair from being swapped back.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    // Joins neighbouring transforms of half the length into one, doubling the length until it
    // covers the whole block.
    for (std::size_t length = 2; length <= n; length <<= 1) {
        const double angle = -2.0 * std::numbers::pi / static_cast<double>(length);
        const std::complex<double> step(std::cos(angle), std::sin(angle));
        for (std::size_t i = 0; i < n; i += length) {
            std::complex<double> w(1.0);
            for (std::size_t k = 0; k < length / 2; ++k) {
                const std::complex<double> u = a[i + k], v = a[i + k + length / 2] * w;
                a[i + k] = u + v;
                a[i + k + length / 2] = u - v;
                w *= step;
            }
        }
    }
}

}  // namespace

double Spectrum::ShareAbove(const std::vector<float>& samples, int sampleRate, double hz) {
    std::vector<std::complex<double>> block(kBlock);
    double above = 0.0, total = 0.0;
    // Rounded up to the first bin at or above the limit: 300 Hz at 44100 Hz gives 55.7, so bin 56.
    const std::size_t cut = static_cast<std::size_t>(std::ceil(hz * kBlock / sampleRate));
    for (std::size_t start = 0; start < samples.size(); start += kBlock / 2) {
        for (std::size_t i = 0; i < kBlock; ++i) {
            // The window fades each block towards zero at its ends, so that the cut edges do not
            // add false high frequencies; the half overlap makes up for the faded parts.
            const double window =
                0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / kBlock);
            block[i] = start + i < samples.size() ? samples[start + i] * window : 0.0;
        }
        Transform(block);
        // Bin 0 is the constant offset and is left out. For real samples the upper half mirrors
        // the lower, so it would add nothing new.
        for (std::size_t bin = 1; bin < kBlock / 2; ++bin) {
            const double power = std::norm(block[bin]);
            total += power;
            if (bin >= cut) above += power;
        }
        // Stops once a block has reached the end: 10000 samples take two blocks, starting at 0 and
        // 4096.
        if (start + kBlock >= samples.size()) break;
    }
    return total > 0.0 ? above / total : 0.0;
}

double Spectrum::Rms(const std::vector<float>& samples, std::size_t first, std::size_t count) {
    const std::size_t end = std::min(samples.size(), first + count);
    if (first >= end) return 0.0;
    double sum = 0.0;
    for (std::size_t i = first; i < end; ++i) sum += static_cast<double>(samples[i]) * samples[i];
    return std::sqrt(sum / static_cast<double>(end - first));
}

std::vector<float> Spectrum::HighPass(const std::vector<float>& samples, int sampleRate, double hz) {
    // A Butterworth biquad (the audio cookbook's high-pass with Q = 1/sqrt(2)).
    const double w = 2.0 * std::numbers::pi * hz / sampleRate;
    const double alpha = std::sin(w) / std::numbers::sqrt2;
    const double a0 = 1.0 + alpha;
    // Dividing by a0 here spares it in the loop. The three b values sum to zero, so a constant
    // input fades to silence.
    const double b0 = (1.0 + std::cos(w)) / 2.0 / a0, b1 = -(1.0 + std::cos(w)) / a0, b2 = b0;
    const double a1 = -2.0 * std::cos(w) / a0, a2 = (1.0 - alpha) / a0;
    std::vector<float> out(samples.size());
    double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double x = samples[i];
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        // The older values move first; the other way round, x2 and y2 would receive the current
        // sample.
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        out[i] = static_cast<float>(y);
    }
    return out;
}
