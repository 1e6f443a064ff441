/*
 * Builds a plain full-screen page from a title, a plate and a caption, then adds the LoginPage
 * component to it.
 */
#include "content/Templates/PageTemplates.h"

#include "content/Builders/UiColors.h"
#include "content/Builders/UiFactory.h"
#include "engine/core/GameObject.h"
#include "game/Components/UI/Main/LoginPage.h"

namespace Content {
namespace {

/// A full-screen page with the game's title and a line that says which page it is.
Engine::GameObject* TitledPage(const char* name, const char* caption) {
    Engine::GameObject* page = Engine::GameObject::CreateTemplate(name);
    auto* rect = page->AddComponent<Engine::RectTransform>();
    // With a zero sizeDelta these corner anchors make the page match its parent's size exactly.
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->sizeDelta = {0.0f, 0.0f};
    UiFactory::Label(page->transform(), "Title", "Lumeko", 150, {{0.5f, 0.72f}, {0, 0}, {900, 220}},
                     UiColors::Gold, Engine::TextAnchor::MiddleCenter, 8.0f);
    // Created before the caption and sharing its anchor, so the text lies on top; the caption is
    // 640 wide against the plate's 720, leaving 40 at each side.
    UiFactory::Picture(page->transform(), "Plate", "Panel", {{0.5f, 0.45f}, {0, 0}, {720, 360}});
    UiFactory::Label(page->transform(), "Caption", caption, 60, {{0.5f, 0.45f}, {0, 0}, {640, 200}},
                     Engine::Color{0.32f, 0.12f, 0.1f, 1.0f});
    return page;
}

}  // namespace

Engine::GameObject* PageTemplates::BuildLoginPage() {
    Engine::GameObject* page = TitledPage("LoginPage", "登录页");
    page->AddComponent<Components::UI::Main::LoginPage>();
    return page;
}

}  // namespace Content
