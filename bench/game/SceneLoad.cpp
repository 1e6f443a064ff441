// The first load of the main scene in a fresh process, as a player's start-up meets it: the scene
// built and its first frame run (login page placed, music started), after the content is installed.
// Each iteration measures a new child process of this program, since a process builds its pictures
// and tunes once; the content install before the load is reported as a counter.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "content/GameContent.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/NullBackend.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenModule.h"
#include "engine/ui/EventSystem.h"
#include "game/Configs/Constant.h"

extern char** environ;

namespace {

constexpr const char* kChildFlag = "--load-main-scene-once";

using Clock = std::chrono::steady_clock;
double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// The child: installs the content, loads the main scene, and prints both times in seconds.
int LoadOnce() {
    Engine::Screen::SetResolution(1080, 1920);
    Engine::Runtime runtime;
    runtime.AddModule<Engine::EventSystem>();
    runtime.AddModule<Engine::PhysicsModule>();
    Engine::AudioModule::Install(runtime, true);
    runtime.AddModule<Engine::TweenModule>();
    runtime.AddModule<Engine::Renderer>(std::make_unique<Engine::NullBackend>());
    const auto installStart = Clock::now();
    Content::GameContent::Install(runtime);
    const double install = SecondsSince(installStart);
    const auto loadStart = Clock::now();
    Engine::SceneManager::LoadScene(Configs::Constant::MainSceneId);
    runtime.Step();
    std::printf("%.9f %.9f\n", install, SecondsSince(loadStart));
    return 0;
}

std::string Self() {
    char path[4096] = {};
    const ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
    return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string();
}

void FirstLoadOfTheMainScene(benchmark::State& state) {
    std::string exe = Self(), flag = kChildFlag;
    double installSum = 0.0;
    for (auto _ : state) {
        int out[2];
        if (pipe(out) != 0) {
            state.SkipWithError("no pipe");
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        char* argv[] = {exe.data(), flag.data(), nullptr};
        pid_t child = 0;
        const int spawned = posix_spawn(&child, exe.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        char line[128] = {};
        const ssize_t got = spawned == 0 ? read(out[0], line, sizeof(line) - 1) : -1;
        close(out[0]);
        int status = 0;
        if (spawned == 0) waitpid(child, &status, 0);
        double install = 0.0, load = 0.0;
        if (got <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
            std::sscanf(line, "%lf %lf", &install, &load) != 2) {
            state.SkipWithError("the child load failed");
            return;
        }
        state.SetIterationTime(load);
        installSum += install;
    }
    state.counters["install_ms"] =
        benchmark::Counter(installSum * 1000.0, benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK(FirstLoadOfTheMainScene)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], kChildFlag) == 0) return LoadOnce();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
