/*
 * Times each frame between Begin and End on two clocks, the calling thread's CPU time and steady
 * wall time, and appends one text line to the file. Both calls must come from the same thread, or
 * the CPU difference mixes two unrelated counters.
 */
#include "engine/platform/FrameTimeLog.h"

#include <cerrno>
#include <cstring>
#include <ctime>

#include "engine/core/Debug.h"
#include "engine/core/Quoted.h"

namespace Engine {
namespace {

double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace

FrameTimeLog::FrameTimeLog(const std::string& path)
    : file(std::fopen(path.c_str(), "w")), opened(std::chrono::steady_clock::now()) {
    if (!file) {
        Debug::LogError("Cannot write the frame times to " + Quoted(path) + ": " + std::strerror(errno));
        return;
    }
    std::fputs("# frame scene cpu_ms wall_ms at_s\n", file.get());
}

void FrameTimeLog::Begin() {
    wallStart = std::chrono::steady_clock::now();
    cpuStartMs = ThreadCpuMs();
}

void FrameTimeLog::End(int frame, const std::string& scene) {
    if (!file) return;
    const double cpuMs = ThreadCpuMs() - cpuStartMs;
    const auto now = std::chrono::steady_clock::now();
    const double wallMs = std::chrono::duration<double, std::milli>(now - wallStart).count();
    // Measured to the frame's start: one begun 2.5 s after opening prints 2.5000, whatever it
    // cost.
    const double atSec = std::chrono::duration<double>(wallStart - opened).count();
    // An empty scene name prints as "-" to keep five fields in the line.
    std::fprintf(file.get(), "%d %s %.3f %.3f %.4f\n", frame, scene.empty() ? "-" : scene.c_str(), cpuMs,
                 wallMs, atSec);
}

}  // namespace Engine
