#pragma once

namespace Engine {
class GameObject;
}

namespace Content {

/// The main menu.
class PageTemplates {
public:
    static Engine::GameObject* BuildMainPage();
};

}  // namespace Content
