#pragma once

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

namespace Engine {

/// A diagnostic record of what each frame cost the main thread: one line per frame with the frame
/// number, the active scene, the thread's CPU milliseconds and the wall milliseconds of the frame's
/// work (the frame-rate sleep left out), and the seconds from the log's opening (just before the
/// audio device opens) to the frame's start, which line a frame up with a recording of the sound.
class FrameTimeLog {
public:
    /// Opens (truncates) the file and writes the header line; on failure logs one error line naming
    /// the file, and `isOpen()` is false.
    explicit FrameTimeLog(const std::string& path);
    [[nodiscard]] bool isOpen() const noexcept { return file != nullptr; }
    /// Marks the start of a frame's work.
    void Begin();
    /// Writes the line of the frame begun last.
    void End(int frame, const std::string& scene);

private:
    struct Closer {
        void operator()(std::FILE* f) const noexcept { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, Closer> file;
    std::chrono::steady_clock::time_point opened;
    std::chrono::steady_clock::time_point wallStart{};
    double cpuStartMs = 0.0;
};

}  // namespace Engine
