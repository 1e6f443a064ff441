#include "game/Components/FollowerCard.h"

#include "game/Components/Helper/Cooldown.h"
#include "game/Components/Helper/NumberText.h"
#include "game/Components/Manager/GameManager.h"
#include "game/Components/Manager/MainController.h"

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
    // The summon on a tap belongs to the battle manager and is wired up together with it.
}

void FollowerCard::SetData(std::string followerId) {
    id = std::move(followerId);
    const Manager::FollowerData* data = Data();
    const Configs::FollowerConfig* config = data ? data->Config() : nullptr;
    if (!config) return;
    const int level = data->Level;
    if (need) need->text = NumberText::Of(config->need);
    if (icon) icon->sprite = config->icon;
    // The base attack loses its fraction, the level bonus keeps its own.
    const float attackNow = static_cast<float>(static_cast<int>(config->attack)) +
                            config->extraAttack * static_cast<float>(level - 1);
    if (attack) attack->text = NumberText::Of(attackNow);
    if (hp) hp->text = NumberText::Of(config->health + config->extraHealth * (level - 1));
    UpdateHaveCount();
}

void FollowerCard::UpdateHaveCount() {
    const Manager::FollowerData* data = Data();
    if (!data) return;
    if (haveNum) haveNum->text = "x" + NumberText::Of(data->Count);
    if (card1) card1->SetActive(data->Count >= 2);
    if (card2) card2->SetActive(data->Count >= 3);
}

Engine::Routine FollowerCard::Cd() { return Helper::Cooldown::Run(button.get(), mask); }

Manager::FollowerData* FollowerCard::Data() const {
    for (const auto& entry : Manager::MainController::Instance()->GameManager()->FollowerData)
        if (entry->ID == id) return entry.get();
    return nullptr;
}

}  // namespace Components
