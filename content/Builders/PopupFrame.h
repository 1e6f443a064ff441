#pragma once

#include <glm/vec2.hpp>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Content {

/// The frame every pop-up and window of the game shares.
class PopupFrame {
public:
    /// Makes `popup` cover the whole screen, fitted to its width as the HUD is, with a dim layer that stops
    /// every tap below, adds a panel of `panelSize` and the title ribbon on its top edge. Returns the panel.
    static Engine::Transform* Build(Engine::GameObject* popup, const char* title, glm::vec2 panelSize);
};

}  // namespace Content
