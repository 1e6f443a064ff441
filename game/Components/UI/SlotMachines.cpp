/*
 * Plays one round of the slot machine and pays its prize. A tap starts the machine's animation,
 * and that animation's "start" event, not the tap itself, launches StartLottery. The routine rolls
 * two numbers, shows them on three reels, credits the coins and announces them. Awake stops game
 * time and the end of the routine restores it, so the waits in between count real seconds.
 */
#include "game/Components/UI/SlotMachines.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/YieldInstruction.h"
#include "engine/ui/Button.h"
#include "game/Components/Manager/GameManager.h"
#include "game/Components/Manager/MainController.h"
#include "game/Components/UI/Toast.h"

namespace Components::UI {

void SlotMachines::Awake() {
    rc = GetComponent<Orvane::Tool::ReferenceCollector>();
    machines = rc->GetComponent<Engine::SkeletonGraphic>(Key::Machines);
    Engine::GameObject* layout = rc->GetGameObject(Key::PrizeLayout);
    prizeLayout = layout ? layout->transform() : nullptr;
    tipText = rc->GetComponent<Engine::Text>(Key::TipText);

    prizes.clear();
    if (layout)
        for (Engine::SkeletonGraphic* reel : layout->GetComponentsInChildren<Engine::SkeletonGraphic>())
            prizes.emplace_back(reel);

    machines->state().onEvent.Subscribe(
        this,
        [this](Engine::TrackEntry& entry, const Engine::AnimationEvent& event) { Lottery(entry, event); });
    machines->GetComponent<Engine::Button>()->onClick.Subscribe(this, [this] { OnClick(); });
    // The road stands still while the pop-up is open; everything here runs on real time.
    Engine::Time::SetTimeScale(0.0f);
}

void SlotMachines::OnClick() {
    // Nothing here enables the button again, so one pop-up gives one round.
    machines->GetComponent<Engine::Button>()->interactable = false;
    machines->state().SetAnimation(0, "play", false);
}

void SlotMachines::Lottery(Engine::TrackEntry& /*entry*/, const Engine::AnimationEvent& event) {
    if (event.name == "start") StartCoroutine(StartLottery());
}

Engine::Routine SlotMachines::StartLottery() {
    tipText->text = "抽奖中...";
    const int random1 = Engine::Random::Range(1, 4);
    const int random2 = Engine::Random::Range(1, 4);
    // The first roll fills two reels and the second fills one: rolls 3 and 1 show 3, 3, 1. Three
    // equal symbols need equal rolls, and two reels match in either case.
    const int symbols[] = {random1, random1, random2};
    // Only the reels move: the odd symbol lands on a random one of them.
    Manager::GameManager::Shuffle(prizes);
    // Needs at least three reels under the prize layout. Their animations run at 1.0, 1.1 and 1.2
    // times normal speed, so they do not stop together.
    for (int i = 0; i < 3; ++i) {
        Engine::SkeletonGraphic* reel = prizes[static_cast<std::size_t>(i)].get();
        reel->state().SetAnimation(0, "Prize" + std::to_string(symbols[i]), false);
        reel->timeScale = 1.0f + 0.1f * static_cast<float>(i);
    }
    co_yield Engine::WaitForSecondsRealtime(4.433f);

    const Engine::Ref<Manager::GameManager> gameManager = Manager::MainController::Instance()->GameManager();
    const int part = gameManager->CurStage()->part;
    const int base = part / (part + 5) + 20;
    float factor = 0.0f;
    if (random1 == random2)
        factor = random1 == 3 ? 6.0f : random1 == 2 ? 4.2f : 3.0f;
    else
        factor = random1 == 3 ? 2.0f : random1 == 2 ? 1.4f : 1.0f;
    // The first roll picks the factor and a match triples it. With a base of 20, rolls 3 and 3 pay
    // 120, while 3 and 1 pay 40; any fraction is cut off.
    const int coinNum = static_cast<int>(static_cast<float>(base) * factor);
    gameManager->Coins += coinNum;
    tipText->text = "恭喜中奖" + std::to_string(coinNum) + "通票";
    co_yield Engine::WaitForSecondsRealtime(2.0f);

    Manager::MainController::Instance()->Toast()->Show("获得" + std::to_string(coinNum) + "通票");
    // The toast holds for game time, so its countdown needs the clock running again.
    Engine::Time::SetTimeScale(1.0f);
    Destroy(gameObject());
}

}  // namespace Components::UI
