/*
 * Fills one shop card from the follower table and passes its buy clicks on. Awake must run before
 * UpdateUI, which writes only to the widgets that Awake found and skips the rest.
 */
#include "game/Components/UI/SpiritShop/NewGoodItem.h"

#include "game/Components/Helper/NumberText.h"
#include "game/Components/Manager/ConfigManager.h"
#include "game/Components/Manager/MainController.h"

namespace Components::UI::SpiritShop {

using Helper::NumberText;

void NewGoodItem::Awake() {
    rc = GetComponent<Orvane::Tool::ReferenceCollector>();
    attackText = rc->GetComponent<Engine::Text>(Key::AttackText);
    healthText = rc->GetComponent<Engine::Text>(Key::HealthText);
    rangeText = rc->GetComponent<Engine::Text>(Key::RangeText);
    price = rc->GetComponent<Engine::Text>(Key::Price);
    nameText = rc->GetComponent<Engine::Text>(Key::NameText);
    icon = rc->GetComponent<Engine::Image>(Key::Icon);
    buyBtn = rc->GetComponent<Engine::Button>(Key::BuyBtn);
}

void NewGoodItem::UpdateUI(const std::string& id, BuyAction buyAction) {
    const Configs::FollowerConfig* config =
        Manager::MainController::Instance()->ConfigManager()->followerConfigs->Get(id);
    // Returning this early also means that an unknown kind gets no buy listener.
    if (!config) return;
    if (attackText) attackText->text = "攻击力" + NumberText::Of(config->attack);
    if (healthText) healthText->text = "生命值" + NumberText::Of(config->health);
    if (rangeText) rangeText->text = "射程" + NumberText::Of(config->range);
    // Every kind costs the same.
    if (price) price->text = "100";
    if (nameText) nameText->text = config->name;
    if (icon) icon->sprite = config->icon;
    // The listener owns the callback, so the caller need not keep it alive. It passes the card
    // along, which lets one handler serve several cards.
    if (buyBtn)
        buyBtn->onClick.Subscribe(this, [this, buyAction = std::move(buyAction)] {
            // Calling an empty std::function would throw.
            if (buyAction) buyAction(this);
        });
}

}  // namespace Components::UI::SpiritShop
