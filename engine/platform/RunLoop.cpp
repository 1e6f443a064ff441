#include "engine/platform/RunLoop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "engine/audio/AudioModule.h"
#include "engine/core/Debug.h"
#include "engine/core/Quoted.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/platform/Application.h"
#include "engine/platform/FrameTimeLog.h"
#include "engine/platform/PhoneScreen.h"
#include "engine/render/NullBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlBackend.h"
#include "engine/tween/TweenModule.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"

namespace Engine {
namespace {

/// The desktop window: the logical portrait screen, scaled down to fit the display and
/// letter-boxed when the window takes another shape. It turns mouse and touch events into pointer
/// reports in logical screen pixels and notes when the window is away (hidden, minimised, or the
/// app sent to the background).
class Window {
public:
    bool Open(int width, int height) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Debug::LogError(std::string("Cannot open a window (") + SDL_GetError() +
                            "); run with --headless");
            return false;
        }
        // Without a display SDL falls back to drivers that show nothing: the game would run unseen.
        const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        if (driver.empty() || driver == "offscreen" || driver == "dummy") {
            Debug::LogError("No display to open a window on (video driver " + Quoted(driver) +
                            "); run with --headless");
            return false;
        }
        logicalWidth = width;
        logicalHeight = height;
        SDL_Rect usable{0, 0, width, height};
        SDL_GetDisplayUsableBounds(0, &usable);
        const float fit = std::min({1.0f, usable.w * 0.95f / width, usable.h * 0.95f / height});
        window = SDL_CreateWindow("Lumeko", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  static_cast<int>(width * fit), static_cast<int>(height * fit),
                                  SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
        if (!window) Debug::LogError(std::string("Cannot open a window: ") + SDL_GetError());
        return window != nullptr;
    }
    ~Window() {
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    [[nodiscard]] SDL_Window* handle() const noexcept { return window; }
    /// True while the window is hidden or minimised, or the app is in the background.
    [[nodiscard]] bool away() const noexcept { return isAway; }
    /// Sleeps until an event arrives (at most a tenth of a second), for the time away.
    static void WaitForEvents() { SDL_WaitEventTimeout(nullptr, 100); }

    /// Hands pointer events to Input; returns false once the user closes the window.
    bool PumpEvents() {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            switch (event.type) {
                case SDL_QUIT:
                    return false;
                case SDL_WINDOWEVENT:
                    NoteWindowEvent(event.window.event);
                    break;
                case SDL_APP_WILLENTERBACKGROUND:
                case SDL_APP_DIDENTERBACKGROUND:
                    isAway = true;
                    break;
                case SDL_APP_DIDENTERFOREGROUND:
                    isAway = false;
                    break;
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP:
                    // Touches arrive as finger events; SDL's mouse copies of them are skipped.
                    if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                        ReportWindowPoint(event.button.x, event.button.y, event.type == SDL_MOUSEBUTTONDOWN);
                    break;
                case SDL_MOUSEMOTION:
                    if (event.motion.which != SDL_TOUCH_MOUSEID)
                        ReportWindowPoint(event.motion.x, event.motion.y,
                                          (event.motion.state & SDL_BUTTON_LMASK) != 0);
                    break;
                case SDL_FINGERDOWN:
                case SDL_FINGERMOTION:
                case SDL_FINGERUP:
                    ReportFinger(event.tfinger, event.type);
                    break;
                default:
                    break;
            }
        }
        return true;
    }

private:
    void NoteWindowEvent(Uint8 type) {
        if (type == SDL_WINDOWEVENT_MINIMIZED || type == SDL_WINDOWEVENT_HIDDEN) isAway = true;
        if (type == SDL_WINDOWEVENT_RESTORED || type == SDL_WINDOWEVENT_SHOWN ||
            type == SDL_WINDOWEVENT_MAXIMIZED)
            isAway = false;
    }
    /// Mouse points, which SDL has already mapped from the window into the letter-boxed logical
    /// screen (origin top-left), to logical screen pixels (origin bottom-left). Points on the bars
    /// fall outside the screen and hit nothing.
    void ReportWindowPoint(int x, int y, bool down) const {
        Input::SetPointer(static_cast<float>(x), static_cast<float>(logicalHeight - y), down);
    }
    void ReportUnitPoint(float x, float y, bool down) const {
        Input::SetPointer(x * static_cast<float>(logicalWidth),
                          (1.0f - y) * static_cast<float>(logicalHeight), down);
    }
    /// The first finger down is the pointer until it lifts; other fingers are ignored.
    void ReportFinger(const SDL_TouchFingerEvent& finger, Uint32 type) {
        if (type == SDL_FINGERDOWN && !fingerDown) {
            fingerDown = true;
            fingerId = finger.fingerId;
        }
        if (!fingerDown || finger.fingerId != fingerId) return;
        if (type == SDL_FINGERUP) fingerDown = false;
        ReportUnitPoint(finger.x, finger.y, type != SDL_FINGERUP);
    }

    SDL_Window* window = nullptr;
    int logicalWidth = 1080;
    int logicalHeight = 1920;
    bool fingerDown = false;
    SDL_FingerID fingerId = 0;
    bool isAway = false;
};

/// A window draws into the window; a headless run draws offscreen only when a picture is asked
/// for, since a run that keeps no picture need not pay for drawing.
std::unique_ptr<RenderBackend> MakeBackend(const LaunchOptions& options, const Window* window) {
    if (window)
        return SdlBackend::CreateForWindow(window->handle(), options.screenWidth, options.screenHeight);
    if (options.screenshotPath)
        return SdlBackend::CreateSoftware(options.screenWidth, options.screenHeight,
                                          FrameKeeping::RequestedOnly);
    return std::make_unique<NullBackend>();
}

/// The given seed replays a run; without one every launch plays new draws, and the chosen seed is
/// printed so that the run can be replayed.
std::uint32_t ChooseSeed(const LaunchOptions& options) {
    if (options.seed) return *options.seed;
    const std::uint32_t seed = std::random_device{}();
    Debug::Log("Random seed " + std::to_string(seed) + " (--seed " + std::to_string(seed) +
               " replays this run)");
    return seed;
}

}  // namespace

int RunLoop::Run(const LaunchOptions& launch, const Setup& setup) {
    LaunchOptions options = launch;
#ifdef __ANDROID__
    // A phone draws the display's own pixels; only the desktop scales a chosen screen into a window.
    if (const auto display = PhoneScreen::OfDisplay()) {
        options.screenWidth = display->width;
        options.screenHeight = display->height;
    }
#endif
    Application::headless = options.headless;
    Application::quitRequested = false;
    Screen::SetResolution(options.screenWidth, options.screenHeight);

    // Its clock starts before the audio device opens, as a recording of the device's sound does.
    std::unique_ptr<FrameTimeLog> frameTimes;
    if (options.frameTimesPath) {
        frameTimes = std::make_unique<FrameTimeLog>(*options.frameTimesPath);
        if (!frameTimes->isOpen()) return 1;
    }
    // The window outlives the runtime, whose renderer draws into it.
    std::unique_ptr<Window> window;
    if (!options.headless) {
        window = std::make_unique<Window>();
        if (!window->Open(options.screenWidth, options.screenHeight)) return 1;
    }
    Runtime runtime(RuntimeOptions{ChooseSeed(options), 1.0 / 60.0});
    std::unique_ptr<RenderBackend> backend = MakeBackend(options, window.get());
    if (!backend) return 1;
    // Added in frame order: input, physics steps, sound, tweens, drawing.
    runtime.AddModule<EventSystem>();
    runtime.AddModule<PhysicsModule>();
    AudioModule& audio = AudioModule::Install(runtime, options.headless);
    runtime.AddModule<TweenModule>();
    Renderer& renderer = runtime.AddModule<Renderer>(std::move(backend));
    try {
        setup(runtime);
    } catch (const std::exception& error) {
        // Content that cannot start (a broken configuration file) stops the game with its reason.
        Debug::LogError(error.what());
        return 1;
    }
    if (!SceneManager::HasScene(0)) {
        Debug::LogError("No scene with build index 0 is registered");
        return 1;
    }
    SceneManager::LoadScene(0);

    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    bool wasAway = false;
    int frame = 0;
    while (!options.frames || frame < *options.frames) {
        if (frameTimes) frameTimes->Begin();
        if (window && !window->PumpEvents()) break;
        if (window && window->away() != wasAway) {
            wasAway = window->away();
            audio.SetPaused(wasAway);
        }
        if (wasAway) {
            // Nothing is drawn and the game's time stands still until the window is back.
            Window::WaitForEvents();
            last = Clock::now();
            continue;
        }
        if (options.screenshotPath && options.frames && frame + 1 == *options.frames)
            renderer.RequestScreenshot(*options.screenshotPath);
        if (options.headless) {
            runtime.Step();
            if (frameTimes) frameTimes->End(frame, SceneManager::GetActiveScene().name);
        } else {
            const auto now = Clock::now();
            runtime.Step(std::chrono::duration<double>(now - last).count());
            last = now;
            if (frameTimes) frameTimes->End(frame, SceneManager::GetActiveScene().name);
            if (const int fps = Application::targetFrameRate(); fps > 0) {
                const auto frameEnd = now + std::chrono::duration<double>(1.0 / fps);
                std::this_thread::sleep_until(frameEnd);
            }
        }
        ++frame;
        if (Application::IsQuitRequested()) break;
    }
    if (options.screenshotPath && !renderer.screenshotSaved()) {
        Debug::LogError("No screenshot written to " + Quoted(*options.screenshotPath) +
                        ": the run ended before its last frame");
        return 1;
    }
    return options.screenshotPath && !*renderer.screenshotSaved() ? 1 : 0;
}

}  // namespace Engine
