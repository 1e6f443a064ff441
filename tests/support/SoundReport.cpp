// sound_report: figures of the game's sound for tuning and for checking a change.
//   sound_report RECORDING FRAMES  a disk-driver recording (signed 16-bit stereo at 44100 Hz) and the
//                                  matching --frame-times file: per scene the share of energy above
//                                  300 Hz, clicks, clipped samples, and the first frames' CPU times
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/Spectrum.h"

namespace {

constexpr int kRate = 44100;

struct Frame {
    int number = 0;
    std::string scene;
    double cpuMs = 0.0;
    double atSec = 0.0;
};

/// A stretch of frames of one scene, and where it lies in the recording.
struct Visit {
    std::string scene;
    std::size_t firstFrame = 0;
    std::size_t endFrame = 0;
    double fromSec = 0.0;
    double toSec = 0.0;
};

std::vector<Frame> ReadFrames(const char* path) {
    std::ifstream file(path);
    std::vector<Frame> frames;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        Frame frame;
        double wallMs = 0.0;
        if (fields >> frame.number >> frame.scene >> frame.cpuMs >> wallMs >> frame.atSec)
            frames.push_back(frame);
    }
    return frames;
}

/// The recording as mono samples in -1..1, and its clipped samples (either channel at full scale).
std::vector<float> ReadRecording(const char* path, std::vector<std::size_t>& clipped) {
    std::ifstream file(path, std::ios::binary);
    std::vector<float> mono;
    std::int16_t pair[2];
    while (file.read(reinterpret_cast<char*>(pair), sizeof(pair))) {
        if (std::abs(static_cast<int>(pair[0])) >= 32767 || std::abs(static_cast<int>(pair[1])) >= 32767)
            clipped.push_back(mono.size());
        mono.push_back((static_cast<float>(pair[0]) + static_cast<float>(pair[1])) / 65536.0f);
    }
    return mono;
}

/// Sample positions of clicks: a jump between neighbouring samples of at least 2 % of full scale
/// and twice any other within 1 ms around (its own neighbours aside: a device's resampling spreads
/// a step over two samples), merged when closer than 10 ms. Rough sounds (noise, a pluck's attack)
/// and bright waves move as much all over, so they are no clicks.
std::vector<std::size_t> Clicks(const std::vector<float>& x) {
    constexpr std::size_t kSide = kRate / 1000;
    std::vector<std::size_t> clicks;
    for (std::size_t i = kSide + 1; i + kSide < x.size(); ++i) {
        const float jump = std::abs(x[i] - x[i - 1]);
        if (jump < 0.02f) continue;
        float around = 0.0f;
        for (std::size_t k = i - kSide; k <= i + kSide; ++k)
            if (k + 1 < i || k > i + 1) around = std::max(around, std::abs(x[k] - x[k - 1]));
        if (jump < 2.0f * around) continue;
        if (clicks.empty() || i - clicks.back() > kRate / 100) clicks.push_back(i);
    }
    return clicks;
}

std::size_t Bursts(const std::vector<std::size_t>& positions) {
    std::size_t bursts = 0;
    for (std::size_t i = 0; i < positions.size(); ++i)
        if (i == 0 || positions[i] - positions[i - 1] > kRate / 20) ++bursts;
    return bursts;
}

std::vector<Visit> Visits(const std::vector<Frame>& frames) {
    std::vector<Visit> visits;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (visits.empty() || visits.back().scene != frames[i].scene)
            visits.push_back({frames[i].scene, i, i, frames[i].atSec, frames[i].atSec});
        visits.back().endFrame = i + 1;
        visits.back().toSec = i + 1 < frames.size() ? frames[i + 1].atSec : frames[i].atSec + 1.0 / 60.0;
    }
    return visits;
}

std::size_t CountIn(const std::vector<std::size_t>& positions, double fromSec, double toSec) {
    return static_cast<std::size_t>(std::count_if(positions.begin(), positions.end(), [&](std::size_t p) {
        const double t = static_cast<double>(p) / kRate;
        return t >= fromSec && t < toSec;
    }));
}

int Report(const char* recordingPath, const char* framesPath) {
    const std::vector<Frame> frames = ReadFrames(framesPath);
    std::vector<std::size_t> clipped;
    const std::vector<float> mono = ReadRecording(recordingPath, clipped);
    if (frames.empty() || mono.empty()) {
        std::fprintf(stderr, "sound_report: no frames or no recording\n");
        return 1;
    }
    const std::vector<std::size_t> clicks = Clicks(mono);
    std::printf("recording %.1f s, frames %zu\n", static_cast<double>(mono.size()) / kRate, frames.size());

    std::printf("\nfirst frames of each scene visit (CPU ms, the larger of its first two frames)\n");
    std::map<std::string, std::vector<double>> firsts;
    const std::vector<Visit> visits = Visits(frames);
    for (const Visit& visit : visits) {
        double first = 0.0;
        for (std::size_t i = visit.firstFrame; i < std::min(visit.endFrame, visit.firstFrame + 2); ++i)
            if (frames[i].number > 0) first = std::max(first, frames[i].cpuMs);
        firsts[visit.scene].push_back(first);
    }
    for (const auto& [scene, values] : firsts) {
        std::printf("  %-8s", scene.c_str());
        for (double v : values) std::printf(" %.1f", v);
        std::printf("\n");
    }
    std::vector<const Frame*> slow;
    for (const Frame& frame : frames)
        if (frame.number > 0 && frame.cpuMs > 16.0) slow.push_back(&frame);
    const auto worst = std::max_element(frames.begin() + 1, frames.end(),
                                        [](const Frame& a, const Frame& b) { return a.cpuMs < b.cpuMs; });
    std::printf("frames after the first over 16 ms: %zu; the most: %.2f ms (frame %d, %s)\n", slow.size(),
                worst->cpuMs, worst->number, worst->scene.c_str());
    for (const Frame* frame : slow)
        std::printf("  frame %d %s %.1f ms at %.2f s\n", frame->number, frame->scene.c_str(), frame->cpuMs,
                    frame->atSec);

    std::printf("\nsound per scene: share of energy above 300 Hz, RMS (dBFS), clicks, clipped samples\n");
    std::map<std::string, std::vector<float>> byScene;
    std::map<std::string, std::pair<std::size_t, std::size_t>> counts;
    for (const Visit& visit : visits) {
        const auto from = static_cast<std::size_t>(visit.fromSec * kRate);
        const auto to = std::min(mono.size(), static_cast<std::size_t>(visit.toSec * kRate));
        if (from < to)
            byScene[visit.scene].insert(byScene[visit.scene].end(), mono.begin() + from, mono.begin() + to);
        counts[visit.scene].first += CountIn(clicks, visit.fromSec, visit.toSec);
        counts[visit.scene].second += CountIn(clipped, visit.fromSec, visit.toSec);
    }
    for (const auto& [scene, samples] : byScene)
        std::printf("  %-8s %5.1f %%  %6.1f dB  clicks %zu  clipped %zu\n", scene.c_str(),
                    100.0 * Spectrum::ShareAbove(samples, kRate, 300.0),
                    20.0 * std::log10(std::max(1e-9, Spectrum::Rms(samples, 0, samples.size()))),
                    counts[scene].first, counts[scene].second);
    std::printf("whole recording: clicks %zu, clipped samples %zu in %zu bursts\n", clicks.size(),
                clipped.size(), Bursts(clipped));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3) return Report(argv[1], argv[2]);
    std::fprintf(stderr, "usage: sound_report RECORDING FRAMES\n");
    return 2;
}
