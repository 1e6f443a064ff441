/*
 * Walks the offer cards and the follower table side by side, giving each card the next kind that
 * isn't the starting one.
 */
#include "content/Behaviours/SpiritShopOffers.h"

#include "game/Components/Manager/ConfigManager.h"
#include "game/Components/Manager/MainController.h"
#include "game/Components/Manager/Player.h"
#include "game/Components/UI/SpiritShop/NewGoodItem.h"

namespace Content {

void SpiritShopOffers::Start() {
    const auto& kinds =
        Components::Manager::MainController::Instance()->ConfigManager()->followerConfigs->configs;
    // With kinds 1, 2, 3 and a starting kind of 1, the first two cards show 2 and 3; further cards
    // stay as they were built.
    auto kind = kinds.begin();
    for (auto* card : gameObject()->GetComponentsInChildren<Components::UI::SpiritShop::NewGoodItem>()) {
        while (kind != kinds.end() && kind->id == Components::Manager::Player::StartFollowerId) ++kind;
        if (kind == kinds.end()) return;
        card->UpdateUI(kind->id, nullptr);
        ++kind;
    }
}

}  // namespace Content
