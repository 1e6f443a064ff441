#pragma once

namespace Engine {
class GameObject;
}

namespace Content {

/// The login page and the main menu.
class PageTemplates {
public:
    static Engine::GameObject* BuildLoginPage();
    static Engine::GameObject* BuildMainPage();
};

}  // namespace Content
