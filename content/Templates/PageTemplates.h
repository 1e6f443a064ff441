#pragma once

namespace Engine {
class GameObject;
}

namespace Content {

/// The login page.
class PageTemplates {
public:
    static Engine::GameObject* BuildLoginPage();
};

}  // namespace Content
