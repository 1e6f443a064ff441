#pragma once

#include <vector>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/ReferenceCollector/ReferenceCollector.h"

namespace Components::UI {

/// The slot-machine pop-up: pauses the game, waits for a tap on the machine, spins three reels in
/// real time, pays tickets, tells the prize, then resumes the game and removes itself.
class SlotMachines : public Engine::Behaviour {
public:
    /// The keys of the slot machine pop-up's collector.
    struct Key {
        static constexpr const char* Machines = "Machines";
        static constexpr const char* PrizeLayout = "PrizeLayout";
        static constexpr const char* TipText = "TipText";
    };

    void Awake() override;

private:
    void OnClick();
    void Lottery(Engine::TrackEntry& entry, const Engine::AnimationEvent& event);
    Engine::Routine StartLottery();

    Engine::Ref<Orvane::Tool::ReferenceCollector> rc;
    Engine::Ref<Engine::SkeletonGraphic> machines;
    Engine::Ref<Engine::Transform> prizeLayout;
    Engine::Ref<Engine::Text> tipText;
    std::vector<Engine::Ref<Engine::SkeletonGraphic>> prizes;
};

}  // namespace Components::UI
