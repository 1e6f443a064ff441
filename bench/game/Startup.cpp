// Start-up of the game as a player meets it: a fresh `lumeko --headless --frames 1` process, from
// exec to the end of the first frame (the login page is placed when the main scene loads, before
// that frame). Reports the child's peak resident memory too.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>

extern char** environ;

namespace {

void StartupToLoginPage(benchmark::State& state) {
    long peakKb = 0;
    for (auto _ : state) {
        char exe[] = LUMEKO_EXE;
        char headless[] = "--headless", frames[] = "--frames", one[] = "1";
        char* argv[] = {exe, headless, frames, one, nullptr};
        const auto start = std::chrono::steady_clock::now();
        pid_t child = 0;
        if (posix_spawn(&child, exe, nullptr, nullptr, argv, environ) != 0) {
            state.SkipWithError("cannot start lumeko");
            return;
        }
        int status = 0;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("lumeko failed");
            return;
        }
        peakKb = std::max(peakKb, usage.ru_maxrss);
    }
    state.counters["peak_MB"] = static_cast<double>(peakKb) / 1024.0;
}

}  // namespace

BENCHMARK(StartupToLoginPage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3);
