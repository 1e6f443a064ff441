#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/ReferenceCollector/ReferenceCollector.h"

namespace Components::UI::Main {

/// The currency bar: the profile's tickets and spirit, rewritten every frame.
class AssetsBar : public Engine::Behaviour {
public:
    /// The keys of the bar's collector.
    struct Key {
        static constexpr const char* CoinNum = "CoinNum";
        static constexpr const char* SpiritNum = "SpiritNum";
    };

    void Awake() override;
    void Update() override;

private:
    Engine::Ref<Orvane::Tool::ReferenceCollector> _rc;
    Engine::Ref<Engine::Text> _coinNum;
    Engine::Ref<Engine::Text> _spiritNum;
};

}  // namespace Components::UI::Main
