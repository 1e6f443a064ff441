#pragma once

namespace Engine {
class GameObject;
}

namespace Content {

/// The login page: the title over the gate of the night road, the store-login and tourist
/// buttons, and the agreement line with its tick and the two document links.
class LoginPageTemplate {
public:
    static Engine::GameObject* Build();
};

}  // namespace Content
