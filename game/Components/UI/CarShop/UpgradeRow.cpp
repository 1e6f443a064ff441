/*
 * Turns a subclass's Read into a drawn shop row. Awake resolves the parts named by the subclass's
 * keys, then UpdateUI takes one State and writes price, level, value lines and button from it. Buy
 * compares the live ticket balance with a fresh Read. Parts whose keys a row does not list stay
 * null, so drawing skips them.
 */
#include "game/Components/UI/CarShop/UpgradeRow.h"

#include "game/Components/Helper/NumberText.h"
#include "game/Components/Manager/ConfigManager.h"
#include "game/Components/Manager/MainController.h"
#include "game/Components/Manager/Player.h"
#include "game/Components/UI/Toast.h"

namespace Components::UI::CarShop {

using Helper::NumberText;

namespace {

/// "符咒暴击率5%->6%" while the row can rise, "符咒暴击率5%" at the top level.
std::string LineText(const char* label, const char* unit, const std::string& current, const std::string& next,
                     bool upgradable) {
    std::string text = label + current + unit;
    if (upgradable) text += "->" + next + unit;
    return text;
}

}  // namespace

void UpgradeRow::Awake() {
    rc = GetComponent<Orvane::Tool::ReferenceCollector>();
    for (const char* key : lookupOrder) {
        // A key that no text field claims is taken as the buy button, so a new text key must also
        // be added to TextFor.
        if (Engine::Ref<Engine::Text>* text = TextFor(key))
            *text = rc->GetComponent<Engine::Text>(key);
        else
            buyBtn = rc->GetComponent<Engine::Button>(key);
    }
    if (buyBtn) buyBtn->onClick.Subscribe(this, [this] { Buy(); });
}

Engine::Ref<Engine::Text>* UpgradeRow::TextFor(std::string_view key) {
    if (key == Key::Price) return &price;
    if (key == Key::Level) return &level;
    if (key == Key::Attr) return &attr;
    if (key == Key::Attr1) return &attr1;
    if (key == Key::Attr2) return &attr2;
    return nullptr;
}

void UpgradeRow::UpdateUI() {
    const State state = Read();
    if (price) price->text = state.upgradable ? "￥" + NumberText::Of(state.cost) : "-";
    if (level) level->text = NumberText::Of(state.level);
    Engine::Ref<Engine::Text>* lineTexts[] = {&attr, &attr1, &attr2};
    // Stops at the shorter of the two lists: a fourth line would be ignored, and a label without a
    // line keeps its text.
    for (std::size_t i = 0; i < state.lines.size() && i < std::size(lineTexts); ++i) {
        const Line& line = state.lines[i];
        if (Engine::Text* text = lineTexts[i]->get())
            text->text = LineText(line.label, line.unit, line.current, line.next, state.upgradable);
    }
    if (!buyBtn) return;
    if (auto* caption = buyBtn->gameObject()->GetComponentInChildren<Engine::Text>())
        caption->text = state.upgradable ? "即刻下单" : "已满级";
    // Only the top level touches interactable; below it the button keeps whatever state it had.
    if (!state.upgradable) buyBtn->interactable = false;
}

void UpgradeRow::Buy() {
    // An exact match is enough: 100 tickets pass a price of 100.
    if (Profile().Coin >= Read().cost)
        UpdateUI();
    else
        Manager::MainController::Instance()->Toast()->Show("通票不足");
}

const Manager::Player& UpgradeRow::Profile() { return *Manager::MainController::Instance()->Player(); }

UpgradeRow::Levels UpgradeRow::LevelsOf(int level) {
    const Configs::PlayerConfigs& table =
        *Manager::MainController::Instance()->ConfigManager()->playerConfigs;
    // With 10 table rows, level 9 can rise and asks for row 10, while level 10 cannot and its next
    // stays nullptr.
    const bool upgradable = level < static_cast<int>(table.configs.size());
    return {table.Get(level), upgradable ? table.Get(level + 1) : nullptr, upgradable};
}

}  // namespace Components::UI::CarShop
