/*
 * Polls the profile and copies both balances into the bar's texts, so code that changes a balance
 * need not notify the bar.
 */
#include "game/Components/UI/Main/AssetsBar.h"

#include "game/Components/Helper/NumberText.h"
#include "game/Components/Manager/MainController.h"
#include "game/Components/Manager/Player.h"

namespace Components::UI::Main {

void AssetsBar::Awake() {
    _rc = GetComponent<Orvane::Tool::ReferenceCollector>();
    _coinNum = _rc->GetComponent<Engine::Text>(Key::CoinNum);
    _spiritNum = _rc->GetComponent<Engine::Text>(Key::SpiritNum);
}

// The player is fetched anew on each call, so no pointer to it is kept between frames.
void AssetsBar::Update() {
    const Manager::Player& player = *Manager::MainController::Instance()->Player();
    if (_coinNum) _coinNum->text = Helper::NumberText::Of(player.Coin);
    if (_spiritNum) _spiritNum->text = Helper::NumberText::Of(player.Spirit);
}

}  // namespace Components::UI::Main
