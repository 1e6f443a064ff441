#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ReferenceCollector/ReferenceCollector.h"

namespace Components::UI::SpiritShop {

/// An offer card of the spirit shop for one follower kind: its base attack, health and range, the
/// price, name and icon, and a buy button that calls back whoever filled the card.
class NewGoodItem : public Engine::Behaviour {
public:
    /// The keys of the card's collector.
    struct Key {
        static constexpr const char* AttackText = "AttackText";
        static constexpr const char* HealthText = "HealthText";
        static constexpr const char* RangeText = "RangeText";
        static constexpr const char* Price = "Price";
        static constexpr const char* NameText = "NameText";
        static constexpr const char* Icon = "Icon";
        static constexpr const char* BuyBtn = "BuyBtn";
    };
    /// Called with the card when its buy button is clicked.
    using BuyAction = std::function<void(NewGoodItem*)>;

    void Awake() override;
    /// Fills the card from the kind `id` and adds one more buy listener (earlier ones stay). A kind
    /// the table does not know leaves the card as it is.
    void UpdateUI(const std::string& id, BuyAction buyAction);

private:
    Engine::Ref<Orvane::Tool::ReferenceCollector> rc;
    Engine::Ref<Engine::Text> attackText;
    Engine::Ref<Engine::Text> healthText;
    Engine::Ref<Engine::Text> rangeText;
    Engine::Ref<Engine::Text> price;
    Engine::Ref<Engine::Text> nameText;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Button> buyBtn;
};

}  // namespace Components::UI::SpiritShop
