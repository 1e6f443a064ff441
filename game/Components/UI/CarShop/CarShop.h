#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/ReferenceCollector/ReferenceCollector.h"

namespace Components::UI::CarShop {

/// The vehicle upgrade shop window. Its rows draw themselves; the window only closes.
class CarShop : public Engine::Behaviour {
public:
    /// The keys of the window's collector.
    struct Key {
        static constexpr const char* CloseBtn = "CloseBtn";
    };

    /// Binds the close button, which destroys the window with its rows.
    void Awake() override;

private:
    Engine::Ref<Orvane::Tool::ReferenceCollector> rc;
    Engine::Ref<Engine::Button> closeBtn;
};

}  // namespace Components::UI::CarShop
