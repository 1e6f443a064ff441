/*
 * Builds the tree popup, then Blocker and Panel side by side, with the ribbon inside the panel;
 * what callers add to the returned panel therefore follows the ribbon.
 */
#include "content/Builders/PopupFrame.h"

#include "content/Builders/UiColors.h"
#include "content/Builders/UiFactory.h"
#include "engine/core/GameObject.h"

namespace Content {
namespace {

const Engine::Color kDim{0.02f, 0.02f, 0.07f, 0.74f};

}  // namespace

Engine::Transform* PopupFrame::Build(Engine::GameObject* popup, const char* title, glm::vec2 panelSize) {
    UiFactory::Stretch(popup);
    UiFactory::Picture(popup->transform(), "Blocker", "", Place::Fill(), kDim);
    Engine::Transform* panel =
        UiFactory::Picture(popup->transform(), "Panel", "PopupPanel", {{0.5f, 0.5f}, {0, 0}, panelSize})
            ->transform();
    // Hung by its centre from the panel's top edge, the 160 tall ribbon reaches 74 above that edge
    // and 86 below it.
    Engine::Transform* ribbon =
        UiFactory::Picture(panel, "Ribbon", "PopupRibbon", {{0.5f, 1.0f}, {0, -6}, {660, 160}})->transform();
    UiFactory::Label(ribbon, "Title", title, 66, {{0.5f, 0.5f}, {0, 6}, {560, 110}}, UiColors::Gold,
                     Engine::TextAnchor::MiddleCenter, 5.0f);
    return panel;
}

}  // namespace Content
