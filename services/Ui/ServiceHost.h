#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/PerRuntime.h"
#include "engine/core/Ref.h"

namespace Engine {
class Canvas;
}

namespace Services::Ui {

/// The hidden object the stand-in services live on: it outlives every scene, runs their delayed
/// answers on the main thread in real time (a paused game does not stop an outside service), and
/// holds the canvas their own dialogs are drawn on, above everything the game draws.
class ServiceHost : public Engine::Behaviour {
public:
    /// The host of this process, made on first use.
    static ServiceHost& Get();

    /// Runs `answer` on the main thread after `delaySec` seconds of real time (0: the next frame).
    void After(float delaySec, std::function<void()> answer);
    /// The full-screen overlay the services draw their dialogs on.
    [[nodiscard]] Engine::Transform* DialogLayer() const;

private:
    Engine::Routine Delayed(float delaySec, std::function<void()> answer);

    Engine::Ref<Engine::Canvas> layer;
    static inline Engine::PerRuntime<Engine::Ref<ServiceHost>> instance{};
};

}  // namespace Services::Ui
