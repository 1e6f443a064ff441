#include "engine/platform/RunLoop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/platform/Application.h"

namespace Engine {
namespace {

/// The desktop window: the logical portrait screen, scaled down to fit the display.
class Window {
public:
    bool Open(int width, int height) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Debug::LogError(std::string("Cannot open a window (") + SDL_GetError() + "); run with --headless");
            return false;
        }
        SDL_Rect usable{0, 0, width, height};
        SDL_GetDisplayUsableBounds(0, &usable);
        const float fit = std::min({1.0f, usable.w * 0.95f / width, usable.h * 0.95f / height});
        window = SDL_CreateWindow("Lumeko", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  static_cast<int>(width * fit), static_cast<int>(height * fit), SDL_WINDOW_SHOWN);
        if (!window) Debug::LogError(std::string("Cannot open a window: ") + SDL_GetError());
        return window != nullptr;
    }
    ~Window() {
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    /// Returns false once the user closes the window.
    bool PumpEvents() {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            if (event.type == SDL_QUIT) return false;
        return true;
    }

private:
    SDL_Window* window = nullptr;
};

}  // namespace

int RunLoop::Run(const LaunchOptions& options, const Setup& setup) {
    Application::headless = options.headless;
    Application::quitRequested = false;
    Screen::SetResolution(options.screenWidth, options.screenHeight);

    Runtime runtime(RuntimeOptions{options.seed, 1.0 / 60.0});
    std::unique_ptr<Window> window;
    if (!options.headless) {
        window = std::make_unique<Window>();
        if (!window->Open(options.screenWidth, options.screenHeight)) return 1;
    }
    setup(runtime);
    if (!SceneManager::HasScene(0)) {
        Debug::LogError("No scene with build index 0 is registered");
        return 1;
    }
    SceneManager::LoadScene(0);

    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    for (int frame = 0; !options.frames || frame < *options.frames; ++frame) {
        if (window && !window->PumpEvents()) break;
        if (options.headless) {
            runtime.Step();
        } else {
            const auto now = Clock::now();
            runtime.Step(std::chrono::duration<double>(now - last).count());
            last = now;
            if (const int fps = Application::targetFrameRate(); fps > 0) {
                const auto frameEnd = now + std::chrono::duration<double>(1.0 / fps);
                std::this_thread::sleep_until(frameEnd);
            }
        }
        if (Application::IsQuitRequested()) break;
    }
    return 0;
}

}  // namespace Engine
