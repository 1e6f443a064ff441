/*
 * Fills one card in either of two forms, a follower with its figures or an empty slot. Both forms
 * toggle the icon and the "+" mark in opposite directions and finish in Bind, so a card can be
 * refilled freely. Awake must have found the parts first.
 */
#include "game/Components/UI/ChangeFollower/ChangeCard.h"

#include "game/Components/Followers/FollowerStats.h"
#include "game/Components/Helper/NumberText.h"

namespace Components::UI::ChangeFollower {

using Helper::NumberText;

void ChangeCard::Awake() {
    rc = GetComponent<Orvane::Tool::ReferenceCollector>();
    btn = GetComponent<Engine::Button>();
    need = rc->GetComponent<Engine::Text>(Key::Need);
    icon = rc->GetComponent<Engine::Image>(Key::Icon);
    attack = rc->GetComponent<Engine::Text>(Key::Attack);
    hp = rc->GetComponent<Engine::Text>(Key::Hp);
    add = rc->GetGameObject(Key::Add);
}

void ChangeCard::SetData(const Configs::FollowerConfig& followerConfig, int followerLevel, Action action) {
    config = &followerConfig;
    level = followerLevel;
    if (need) need->text = NumberText::Of(followerConfig.need);
    if (icon) icon->sprite = followerConfig.icon;
    // Level 1 gives the base attack: with attack 10 and extraAttack 2, level 3 shows 10 + 2 * 2 =
    // 14.
    const float attackNow =
        followerConfig.attack + followerConfig.extraAttack * static_cast<float>(followerLevel - 1);
    if (attack) attack->text = NumberText::Of(attackNow);
    if (hp) hp->text = NumberText::Of(Followers::FollowerStats::HealthAt(followerConfig, followerLevel));
    if (add) add->SetActive(false);
    if (icon) icon->gameObject()->SetActive(true);
    Bind(std::move(action));
}

void ChangeCard::SetData(Action action) {
    for (Engine::Text* text : {need.get(), attack.get(), hp.get()})
        if (text) text->text = "-";
    if (icon) icon->gameObject()->SetActive(false);
    if (add) add->SetActive(true);
    Bind(std::move(action));
}

void ChangeCard::Bind(Action action) {
    if (!btn) return;
    // Clearing first keeps a refilled card from also running its earlier action.
    btn->onClick.RemoveAllListeners();
    btn->onClick.Subscribe(this, [this, action = std::move(action)] {
        // An empty action may be bound; calling an empty std::function would throw, hence the
        // test.
        if (action) action(this);
    });
}

}  // namespace Components::UI::ChangeFollower
