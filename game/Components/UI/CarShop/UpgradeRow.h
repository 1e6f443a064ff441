#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Configs/PlayerConfig.h"
#include "game/ReferenceCollector/ReferenceCollector.h"

namespace Components::Manager {
class Player;
}

namespace Components::UI::CarShop {

/// What the four rows of the vehicle shop share: one level of the profile, the price of its next
/// step and up to three value lines, drawn in the upgradable or the max-level state. Buying only
/// tests the price against the tickets: nothing is paid and no level rises.
class UpgradeRow : public Engine::Behaviour {
public:
    /// The keys of a row's collector.
    struct Key {
        static constexpr const char* BuyBtn = "BuyBtn";
        static constexpr const char* Price = "Price";
        static constexpr const char* Level = "Level";
        static constexpr const char* Attr = "Attr";
        static constexpr const char* Attr1 = "Attr1";
        static constexpr const char* Attr2 = "Attr2";
    };

    /// Finds the row's parts in the row's own key order and binds Buy to the buy button.
    void Awake() override;
    void Start() override { UpdateUI(); }
    /// Draws the row from the profile (and the player-level table) as they are now.
    void UpdateUI();
    /// Enough tickets for the price: the row redraws; otherwise the toast "通票不足".
    void Buy();

protected:
    /// One value line: the words before the value, the unit after it, the current and next values.
    struct Line {
        const char* label;
        const char* unit;
        std::string current;
        std::string next;
    };
    /// The row as the profile has it now.
    struct State {
        int level = 0;
        int cost = 0;
        bool upgradable = false;
        /// The "Attr", "Attr1" and "Attr2" lines, as many as the row has.
        std::vector<Line> lines;
    };
    /// The player-level table's rows of a level and of the next one (nullptr where the table has
    /// none), and whether the level is below the number of table rows.
    struct Levels {
        const Configs::PlayerConfig* current = nullptr;
        const Configs::PlayerConfig* next = nullptr;
        bool upgradable = false;
    };

    /// `keys`: the row's own keys in the order it looks them up.
    explicit UpgradeRow(std::vector<const char*> keys) : lookupOrder(std::move(keys)) {}

    /// The row's level, price and lines from the live profile.
    [[nodiscard]] virtual State Read() const = 0;

    [[nodiscard]] static const Manager::Player& Profile();
    [[nodiscard]] static Levels LevelsOf(int level);
    /// A line filled from the table part that `value` reads ("-" for a level the table lacks).
    template <class ValueOf>
    static Line TableLine(const char* label, const char* unit, const Levels& rows, ValueOf value) {
        return {label, unit, rows.current ? value(*rows.current) : "-", rows.next ? value(*rows.next) : "-"};
    }

private:
    /// The text field that a key fills, or nullptr for the buy button's key.
    Engine::Ref<Engine::Text>* TextFor(std::string_view key);

    std::vector<const char*> lookupOrder;
    Engine::Ref<Orvane::Tool::ReferenceCollector> rc;
    Engine::Ref<Engine::Button> buyBtn;
    Engine::Ref<Engine::Text> price;
    Engine::Ref<Engine::Text> level;
    Engine::Ref<Engine::Text> attr;
    Engine::Ref<Engine::Text> attr1;
    Engine::Ref<Engine::Text> attr2;
};

}  // namespace Components::UI::CarShop
