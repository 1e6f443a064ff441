#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/ReferenceCollector/ReferenceCollector.h"

namespace Components {

/// A page that announces a battle's outcome, stops the game and counts down from 5 to 1 in real
/// time. It never closes itself; whoever opens it decides what follows.
class FightOverPage : public Engine::Behaviour {
public:
    /// The keys of the page's collector.
    struct Key {
        static constexpr const char* Time = "Time";
        static constexpr const char* Des = "Des";
    };

    void Awake() override;
    /// Shows "你输了" when the player's town fell (`isPlayer`), else "你赢了", and starts the countdown.
    void SetData(bool isPlayer);

private:
    Engine::Routine Timer();

    Engine::Ref<Orvane::Tool::ReferenceCollector> _rc;
    Engine::Ref<Engine::Text> _time;
    Engine::Ref<Engine::Text> _des;
};

}  // namespace Components
