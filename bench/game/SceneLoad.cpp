// The first load of the main scene in a fresh process, as a player's start-up meets it: the scene
// built and its first frame run (login page placed), after the content is installed. And, with
// sound on (SDL2_mixer on SDL's dummy driver), the first frame of each scene a run meets: the main
// menu, the road and the battle, each of which starts its tune; against the 16.7 ms of a frame at
// 60 fps. Each iteration measures a new child process of this program, since a process builds its
// pictures and tunes once; the content install before the load is reported as a counter.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "content/GameContent.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/NullBackend.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenModule.h"
#include "engine/ui/EventSystem.h"
#include "game/Components/Manager/GameManager.h"
#include "game/Components/Manager/MainController.h"
#include "game/Configs/Constant.h"

extern char** environ;

namespace {

constexpr const char* kChildFlag = "--load-main-scene-once";
constexpr const char* kSoundChildFlag = "--first-frames-with-sound";

using Clock = std::chrono::steady_clock;
double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void AddModules(Engine::Runtime& runtime, bool sound) {
    Engine::Screen::SetResolution(1080, 1920);
    runtime.AddModule<Engine::EventSystem>();
    runtime.AddModule<Engine::PhysicsModule>();
    Engine::AudioModule::Install(runtime, !sound);
    runtime.AddModule<Engine::TweenModule>();
    runtime.AddModule<Engine::Renderer>(std::make_unique<Engine::NullBackend>());
}

/// The child: installs the content, loads the main scene, and prints both times in seconds.
int LoadOnce() {
    Engine::Runtime runtime;
    AddModules(runtime, false);
    const auto installStart = Clock::now();
    Content::GameContent::Install(runtime);
    const double install = SecondsSince(installStart);
    const auto loadStart = Clock::now();
    Engine::SceneManager::LoadScene(Configs::Constant::MainSceneId);
    runtime.Step();
    std::printf("%.9f %.9f\n", install, SecondsSince(loadStart));
    return 0;
}

/// Steps frames until `scene` is active and one frame more (its components' first frame), and
/// returns the longest of the frame it became active in and that next one.
double FirstFrameOf(Engine::Runtime& runtime, int scene) {
    double longest = 0.0;
    for (int frame = 0; frame < 600; ++frame) {
        const bool arrived = Engine::SceneManager::GetActiveScene().buildIndex == scene;
        const auto start = Clock::now();
        runtime.Step();
        const double took = SecondsSince(start);
        if (arrived) return std::max(longest, took);
        if (Engine::SceneManager::GetActiveScene().buildIndex == scene) longest = took;
    }
    return -1.0;
}

/// The child with sound: the main menu opened, a run started, its road ended; prints the install
/// and the first frames of the main menu, the road and the battle, in seconds.
int FirstFramesWithSound() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // A fresh data folder: no kept account opens the main menu by itself.
    const auto data = std::filesystem::temp_directory_path() / ("lumeko-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(data);
    Engine::PlayerPrefs::SetFolder(data);
    int code = 1;
    {
        Engine::Runtime runtime;
        AddModules(runtime, true);
        if (Engine::Runtime::Current().GetModule<Engine::AudioModule>()->backendName() == "SDL2_mixer") {
            const auto installStart = Clock::now();
            Content::GameContent::Install(runtime);
            const double install = SecondsSince(installStart);
            Engine::SceneManager::LoadScene(Configs::Constant::MainSceneId);
            runtime.Step();
            auto root = Components::Manager::MainController::Instance();
            // The menu opens from a click in a frame: the opening counts with that frame.
            const auto menuStart = Clock::now();
            root->GoToMain();
            runtime.Step();
            const double menu = SecondsSince(menuStart);
            root->GameManager()->StartGame();
            const double road = FirstFrameOf(runtime, Configs::Constant::RoadSceneId);
            root->GameManager()->ToNextStage(true);
            const double battle = FirstFrameOf(runtime, Configs::Constant::FightSceneId);
            std::printf("%.9f %.9f %.9f %.9f\n", install, menu, road, battle);
            code = road < 0.0 || battle < 0.0 ? 1 : 0;
        }
    }
    Engine::PlayerPrefs::SetFolder({});
    std::filesystem::remove_all(data);
    return code;
}

std::string Self() {
    char path[4096] = {};
    const ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
    return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string();
}

/// Runs this program as a child with `flag` and reads the numbers it prints; false when it failed.
bool RunChild(const char* flag, std::vector<double>& numbers) {
    std::string exe = Self(), childFlag = flag;
    int out[2];
    if (pipe(out) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char* argv[] = {exe.data(), childFlag.data(), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, exe.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    char line[256] = {};
    const ssize_t got = spawned == 0 ? read(out[0], line, sizeof(line) - 1) : -1;
    close(out[0]);
    int status = 0;
    if (spawned == 0) waitpid(child, &status, 0);
    if (got <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
    numbers.clear();
    const char* at = line;
    for (char* end = nullptr;; at = end) {
        const double value = std::strtod(at, &end);
        if (end == at) break;
        numbers.push_back(value);
    }
    return true;
}

void FirstLoadOfTheMainScene(benchmark::State& state) {
    double installSum = 0.0;
    std::vector<double> numbers;
    for (auto _ : state) {
        if (!RunChild(kChildFlag, numbers) || numbers.size() != 2) {
            state.SkipWithError("the child load failed");
            return;
        }
        state.SetIterationTime(numbers[1]);
        installSum += numbers[0];
    }
    state.counters["install_ms"] =
        benchmark::Counter(installSum * 1000.0, benchmark::Counter::kAvgIterations);
}

/// The first frame of the main menu (0), the road (1) or the battle (2) with sound on.
void FirstFrameWithSound(benchmark::State& state) {
    const auto scene = static_cast<std::size_t>(state.range(0));
    double installSum = 0.0;
    std::vector<double> numbers;
    for (auto _ : state) {
        if (!RunChild(kSoundChildFlag, numbers) || numbers.size() != 4) {
            state.SkipWithError("the child run failed (no audio device?)");
            return;
        }
        state.SetIterationTime(numbers[1 + scene]);
        installSum += numbers[0];
    }
    state.counters["install_ms"] =
        benchmark::Counter(installSum * 1000.0, benchmark::Counter::kAvgIterations);
    state.SetLabel(scene == 0 ? "main menu" : scene == 1 ? "road" : "battle");
}

}  // namespace

BENCHMARK(FirstLoadOfTheMainScene)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(FirstFrameWithSound)
    ->DenseRange(0, 2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], kChildFlag) == 0) return LoadOnce();
    if (argc == 2 && std::strcmp(argv[1], kSoundChildFlag) == 0) return FirstFramesWithSound();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
