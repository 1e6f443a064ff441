#pragma once

namespace Engine {
class GameObject;
}

namespace Content {

/// The main menu with its vehicle, its buttons, the currency bar and the three windows it opens.
class MainPageTemplate {
public:
    /// Height of the menu's vehicle above the screen's centre, in reference pixels: on the upper
    /// lane of the main scene's road.
    static constexpr float kCarY = -50.0f;

    static Engine::GameObject* Build();
};

}  // namespace Content
