/*
 * Deals a shuffled deck onto the pop-up's cards and pays the first grade to turn up three times.
 * Start stops game time and builds one Card per deck entry; each tap comes back through OnClick as
 * a coroutine that records the grade in _rewards. Flips without a winner end there. The winning
 * flip locks all cards, waits in real time, pays, restarts the clock and destroys the pop-up.
 */
#include "game/Components/UI/SpiritGacha.h"

#include <algorithm>
#include <string>

#include "engine/core/Time.h"
#include "engine/core/YieldInstruction.h"
#include "game/Components/Manager/GameManager.h"
#include "game/Components/Manager/MainController.h"
#include "game/Components/UI/Toast.h"

namespace Components::UI {
namespace {

const char* FaceOf(int reward) { return reward == 3 ? "s" : reward == 2 ? "a" : "b"; }

/// The grade that has been flipped three times, in order of first flip; 0 for none yet.
int WinningGrade(const std::vector<int>& rewards) {
    // Flips 1, 2, 1, 1 give 1, and 1, 2, 1, 2 give 0. With three grades, six flips can pass
    // without a winner but the seventh must produce one.
    for (int grade : rewards)
        if (std::count(rewards.begin(), rewards.end(), grade) > 2) return grade;
    return 0;
}

}  // namespace

SpiritGacha::Card::Card(Engine::GameObject* object, int cardReward, std::function<void(Card*)> onClick)
    : reward(cardReward),
      graphic(object->GetComponent<Engine::SkeletonGraphic>()),
      button(object->GetComponent<Engine::Button>()) {
    // The listener keeps a raw pointer to this card, so the card must stay at one address; _cards
    // holds shared pointers, which lets the vector grow without moving it.
    button->onClick.AddListener([this, onClick = std::move(onClick)] { onClick(this); });
}

void SpiritGacha::Start() {
    // The road stands still while the pop-up is open; everything here runs on real time.
    Engine::Time::SetTimeScale(0.0f);
    std::vector<int> deck;
    // Eight cards of grade 1, five of grade 2 and three of grade 3 make 16, so at() throws below
    // if the pop-up has fewer skeletons.
    deck.insert(deck.end(), 8, 1);
    deck.insert(deck.end(), 5, 2);
    deck.insert(deck.end(), 3, 3);
    Manager::GameManager::Shuffle(deck);
    const std::vector<Engine::SkeletonGraphic*> graphics = GetComponentsInChildren<Engine::SkeletonGraphic>();
    for (std::size_t i = 0; i < deck.size(); ++i)
        _cards.push_back(std::make_shared<Card>(graphics.at(i)->gameObject(), deck[i],
                                                [this](Card* card) { OnClick(card); }));
}

void SpiritGacha::OnClick(Card* card) { StartCoroutine(OnClickIE(card)); }

Engine::Routine SpiritGacha::OnClickIE(Card* card) {
    card->graphic->state().SetAnimation(0, FaceOf(card->reward), false);
    _rewards.push_back(card->reward);
    card->button->interactable = false;
    if (_rewards.size() < 3) co_return;
    const int winner = WinningGrade(_rewards);
    if (winner == 0) co_return;
    // Locks the unflipped cards too, so no further tap during the wait can pay a second time.
    for (const auto& each : _cards) each->button->interactable = false;
    co_yield Engine::WaitForSecondsRealtime(1.0f);

    const Engine::Ref<Manager::GameManager> gameManager = Manager::MainController::Instance()->GameManager();
    const int part = gameManager->CurStage()->part;
    const int base = 7 * (part / (part + 5)) + 7;
    // With a base of 7, grade 3 pays 21, grade 2 pays 11 (11.2 cut down) and grade 1 pays 7.
    const int spirit = winner == 3   ? base * 3
                       : winner == 2 ? static_cast<int>(static_cast<float>(base) * 1.6f)
                                     : base;
    Manager::MainController::Instance()->Toast()->Show("获得" + std::to_string(spirit) + "点精魄");
    gameManager->Spirit += spirit;
    Engine::Time::SetTimeScale(1.0f);
    Destroy(gameObject());
}

}  // namespace Components::UI
