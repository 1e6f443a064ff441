/*
 * Assembles the loot label and the two hit marks as template objects, each on a root that carries
 * its own size. The loot label also gets a reference collector, and its entries are registered
 * before the component that declares those keys is added. The marks hold just a picture and a
 * word, so they need no collector and share one helper.
 */
#include "content/Templates/RewardTemplates.h"

#include <string>

#include "content/Builders/UiColors.h"
#include "content/Builders/UiFactory.h"
#include "engine/core/GameObject.h"
#include "game/Components/UI/DropUI.h"
#include "game/ReferenceCollector/ReferenceCollector.h"

namespace Content {
namespace {

const Engine::Color kEmberRed{0.55f, 0.06f, 0.04f, 1.0f};
const Engine::Color kNight{0.05f, 0.1f, 0.25f, 1.0f};

/// A top-level template with a layout of its own, centred on the point it is put at.
Engine::GameObject* Root(const char* name, glm::vec2 size) {
    Engine::GameObject* root = Engine::GameObject::CreateTemplate(name);
    root->AddComponent<Engine::RectTransform>()->sizeDelta = size;
    return root;
}

/// An icon and its number, side by side; returns the number.
Engine::Text* IconNumber(Engine::Transform* parent, const std::string& sprite, const std::string& label,
                         float y, Engine::Color color) {
    UiFactory::Picture(parent, sprite, sprite, {{0.5f, 0.5f}, {-46.0f, y}, {64.0f, 64.0f}})->raycastTarget =
        false;
    // The box is held by its left edge and the text is left-aligned in it, so extra digits run to
    // the right, away from the icon.
    return UiFactory::Label(parent, label, "0", 48,
                            {{0.5f, 0.5f}, {-10.0f, y}, {130.0f, 64.0f}, {0.0f, 0.5f}}, color,
                            Engine::TextAnchor::MiddleLeft, 5.0f);
}

/// A rising word over its backdrop picture.
Engine::GameObject* Mark(const char* name, const std::string& backdrop, glm::vec2 size,
                         const std::string& word, Engine::Color fill, Engine::Color outline) {
    Engine::GameObject* mark = Root(name, size);
    UiFactory::Picture(mark->transform(), "Back", backdrop, Place::Fill())->raycastTarget = false;
    Engine::Text* text = UiFactory::Label(mark->transform(), "Word", word, 84, Place::Fill(), fill,
                                          Engine::TextAnchor::MiddleCenter, 7.0f);
    text->outlineColor = outline;
    return mark;
}

}  // namespace

Engine::GameObject* RewardTemplates::BuildDropUI() {
    // The number boxes are 64 high and centred at 36 and -36, so they span 4 to 68 and -68 to -4:
    // an 8-unit gap, inside the 150-high label.
    Engine::GameObject* label = Root("DropUI", {200.0f, 150.0f});
    auto* rc = label->AddComponent<Orvane::Tool::ReferenceCollector>();
    Engine::Text* coinNum = IconNumber(label->transform(), "Ticket", "CoinNum", 36.0f, UiColors::Gold);
    // The spirit row has a node of its own, so one reference reaches its icon and number together;
    // the ticket row hangs directly on the label.
    Engine::GameObject* spirit = UiFactory::Node(label->transform(), "Spirit", Place::Fill());
    Engine::Text* spiritNum =
        IconNumber(spirit->transform(), "SpiritOrb", "SpiritNum", -36.0f, UiColors::Spirit);
    rc->Add(Components::UI::DropUI::Key::CoinNum, coinNum->gameObject());
    rc->Add(Components::UI::DropUI::Key::Spirit, spirit);
    rc->Add(Components::UI::DropUI::Key::SpiritNum, spiritNum->gameObject());
    // Added last, when the collector already holds all three references.
    label->AddComponent<Components::UI::DropUI>();
    return label;
}

Engine::GameObject* RewardTemplates::BuildCriticalUI() {
    return Mark("CriticalUI", "CriticalBurst", {260.0f, 190.0f}, "暴击", UiColors::Gold, kEmberRed);
}

Engine::GameObject* RewardTemplates::BuildMissUI() {
    return Mark("MissUI", "MissWisp", {300.0f, 160.0f}, "闪避", UiColors::Paper, kNight);
}

}  // namespace Content
