#pragma once

namespace Engine {

/// Frame time, as the game reads it. The runtime advances it once per frame.
class Time {
public:
    /// Scaled seconds of this frame (the fixed step while inside a physics step).
    static float deltaTime() noexcept { return inFixedStep ? fixedStep : delta; }
    /// Real seconds of this frame, unaffected by the time scale.
    static float unscaledDeltaTime() noexcept { return unscaledDelta; }
    /// Scaled seconds since start-up.
    static float time() noexcept { return static_cast<float>(scaledTime); }
    static double timeAsDouble() noexcept { return scaledTime; }
    /// Real seconds since start-up (frame-stepped, so headless runs stay deterministic).
    static float unscaledTime() noexcept { return static_cast<float>(realTime); }
    static double unscaledTimeAsDouble() noexcept { return realTime; }
    static float realtimeSinceStartup() noexcept { return static_cast<float>(realTime); }
    /// Seconds of one physics step (0.02).
    static float fixedDeltaTime() noexcept { return fixedStep; }
    /// Frames begun since start-up; the first frame is 1.
    static int frameCount() noexcept { return frames; }
    /// The global time scale: 0 pauses scaled time, 1 is normal speed.
    static float timeScale() noexcept { return scale; }
    /// Sets the time scale; negative values (and NaN) are clamped to 0.
    static void SetTimeScale(float value) noexcept { scale = value > 0.0f ? value : 0.0f; }

private:
    friend class Runtime;
    static inline float delta = 0.0f;
    static inline float unscaledDelta = 0.0f;
    static inline double scaledTime = 0.0;
    static inline double realTime = 0.0;
    static inline float fixedStep = 0.02f;
    static inline float scale = 1.0f;
    static inline int frames = 0;
    static inline bool inFixedStep = false;
};

}  // namespace Engine
