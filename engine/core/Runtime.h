#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Module.h"
#include "engine/core/World.h"

namespace Engine {

struct RuntimeOptions {
    std::uint32_t seed = 1;
    /// Real seconds of each frame for Step() without an argument (headless runs and tests).
    double fixedFrameSec = 1.0 / 60.0;
};

/// Owns the world and the engine modules, and runs frames. Frame order (tests rely on it):
///  1. input, UI pointer events (modules' Input);
///  2. physics steps while the scaled-time accumulator holds 0.02 s: FixedUpdate, then the
///     modules' FixedStep (the physics step with its trigger callbacks); none at time scale 0;
///  3. Start of behaviours that have not started, then Update of every active behaviour;
///  4. main-thread work, then routine continuations (frame waits, timed waits, predicates);
///  5. tweens (modules' Animate);
///  6. LateUpdate;
///  7. render (modules' Render);
///  8. end of frame: pending destroys, modules' EndOfFrame, the pending scene activation.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// The running runtime (there is one at a time).
    static Runtime& Current();
    [[nodiscard]] static bool Exists() noexcept { return current != nullptr; }

    /// Adds an engine module; the runtime owns it.
    template <class M, class... Args>
    M& AddModule(Args&&... args) {
        auto module = std::make_unique<M>(std::forward<Args>(args)...);
        M& raw = *module;
        modules.push_back(std::move(module));
        return raw;
    }
    /// The module of this type, or nullptr.
    template <class M>
    M* GetModule() const {
        for (const auto& module : modules)
            if (auto* typed = dynamic_cast<M*>(module.get())) return typed;
        return nullptr;
    }

    /// Runs one frame of the given real duration.
    void Step(double realDeltaSec);
    /// Runs one frame of the fixed frame time.
    void Step() { Step(options.fixedFrameSec); }
    void StepFrames(int frames);
    /// Runs fixed frames until at least the given real seconds have passed.
    void StepSeconds(double realSec);

    [[nodiscard]] World& world() noexcept { return *objects; }
    [[nodiscard]] const RuntimeOptions& Options() const noexcept { return options; }

private:
    static inline Runtime* current = nullptr;
    RuntimeOptions options;
    std::unique_ptr<World> objects;
    std::vector<std::unique_ptr<Module>> modules;
    double fixedAccumulator = 0.0;
};

}  // namespace Engine
