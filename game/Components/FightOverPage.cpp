/*
 * Fills in the result text, freezes scaled time and runs the countdown as a coroutine.
 */
#include "game/Components/FightOverPage.h"

#include "engine/core/Time.h"
#include "engine/core/YieldInstruction.h"
#include "game/Components/Helper/NumberText.h"

namespace Components {

void FightOverPage::Awake() {
    _rc = GetComponent<Orvane::Tool::ReferenceCollector>();
    _time = _rc->GetComponent<Engine::Text>(Key::Time);
    _des = _rc->GetComponent<Engine::Text>(Key::Des);
}

void FightOverPage::SetData(bool isPlayer) {
    _des->text = isPlayer ? "你输了" : "你赢了";
    StartCoroutine(Timer());
}

Engine::Routine FightOverPage::Timer() {
    Engine::Time::SetTimeScale(0.0f);
    for (int i = 0; i < 5; ++i) {
        _time->text = Helper::NumberText::Of(5 - i);
        // The time scale is 0 by now, so a wait in scaled time would never finish. Nothing here
        // restores the scale.
        co_yield Engine::WaitForSecondsRealtime(1.0f);
    }
}

}  // namespace Components
