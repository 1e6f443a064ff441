/*
 * Shows one follower kind and turns a tap into a summon. The card keeps only the kind's id and
 * finds the run's entry through Data whenever it needs the level or the count, so the shown
 * numbers and the payment work on the same record. A successful tap changes energy and count
 * first, then summons, then has the HUD refresh.
 */
#include "game/Components/FollowerCard.h"

#include <cmath>

#include "game/Components/Followers/FollowerStats.h"
#include "game/Components/Helper/Cooldown.h"
#include "game/Components/Helper/NumberText.h"
#include "game/Components/Manager/FightManager.h"
#include "game/Components/Manager/GameManager.h"
#include "game/Components/Manager/MainController.h"
#include "game/Components/UI/Main/GameUI.h"
#include "game/Components/UI/Toast.h"

namespace Components {

using Helper::NumberText;

void FollowerCard::Awake() {
    rc = GetComponent<Orvane::Tool::ReferenceCollector>();
    button = GetComponent<Engine::Button>();
    need = rc->GetComponent<Engine::Text>(Key::Need);
    icon = rc->GetComponent<Engine::Image>(Key::Icon);
    attack = rc->GetComponent<Engine::Text>(Key::Attack);
    hp = rc->GetComponent<Engine::Text>(Key::Hp);
    haveNum = rc->GetComponent<Engine::Text>(Key::HaveNum);
    card1 = rc->GetGameObject(Key::Card1);
    card2 = rc->GetGameObject(Key::Card2);
    mask = rc->GetComponent<Engine::Image>(Key::Mask);
    button->onClick.Subscribe(this, [this] { TryCall(); });
}

void FollowerCard::SetData(std::string followerId) {
    // The id must be stored before Data is called, since the lookup compares against it.
    id = std::move(followerId);
    const Manager::FollowerData* data = Data();
    const Configs::FollowerConfig* config = data ? data->Config() : nullptr;
    if (!config) return;
    const int level = data->Level;
    if (need) need->text = NumberText::Of(config->need);
    if (icon) icon->sprite = config->icon;
    // The base attack loses its fraction, the level bonus keeps its own (trunc, not a cast to int:
    // an attack past the int range stays a number).
    const float attackNow = std::trunc(config->attack) + config->extraAttack * static_cast<float>(level - 1);
    if (attack) attack->text = NumberText::Of(attackNow);
    if (hp) hp->text = NumberText::Of(Followers::FollowerStats::HealthAt(*config, level));
    UpdateHaveCount();
}

void FollowerCard::UpdateHaveCount() {
    const Manager::FollowerData* data = Data();
    if (!data) return;
    if (haveNum) haveNum->text = "x" + NumberText::Of(data->Count);
    // One summon left shows neither extra image, two show card1, three or more show both.
    if (card1) card1->SetActive(data->Count >= 2);
    if (card2) card2->SetActive(data->Count >= 3);
}

void FollowerCard::TryCall() {
    Manager::MainController* root = Manager::MainController::Instance();
    Manager::GameManager* run = root->GameManager();
    if (!run->IsFight) return;
    // IsFight turns true as the road ends, some frames before the battle scene can take a summon.
    const auto manager = Manager::FightManager::Instance();
    if (!manager) return;
    Manager::FollowerData* data = Data();
    // Energy is checked before the count, so a card with no summons left still shows the message
    // when energy is short. With enough energy, an empty card ignores the tap silently.
    if (run->Energy < data->Config()->need) {
        root->Toast()->Show("能量不足");
        return;
    }
    if (data->Count == 0) return;
    run->Energy -= data->Config()->need;
    data->Count -= 1;
    manager->CallFollower(*data, true);
    UI::Main::GameUI* hud = run->GameUI();
    // The HUD calls come after the deductions so that they can read the new energy and count.
    hud->UpdateFollowerData();
    hud->UpdateEnergyNum();
    hud->CardCd();
}

Engine::Routine FollowerCard::Cd() { return Helper::Cooldown::Run(button.get(), mask); }

// Walks the list and returns the first entry with the card's id. The pointer is borrowed from the
// run's list, so use it at once and don't store it.
Manager::FollowerData* FollowerCard::Data() const {
    for (const auto& entry : Manager::MainController::Instance()->GameManager()->FollowerData)
        if (entry->ID == id) return entry.get();
    return nullptr;
}

}  // namespace Components
