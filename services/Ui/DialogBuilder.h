#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <string>

#include "engine/render/Color.h"

namespace Engine {
class Button;
class Component;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace Engine

namespace Services::Ui {

/// Builds the plain look of the stand-in services' own dialogs: flat panels, labels and buttons,
/// placed by their centre's offset from the centre of the parent, in reference pixels.
class DialogBuilder {
public:
    /// A dialog root on the service layer: a shade over the whole screen that swallows every tap
    /// meant for the game below.
    static Engine::GameObject* Open(const std::string& name);
    static Engine::Image* Panel(Engine::Transform* parent, const std::string& name, glm::vec2 centre,
                                glm::vec2 size, Engine::Color color);
    static Engine::Text* Caption(Engine::Transform* parent, const std::string& name, const std::string& text,
                                 int fontSize, glm::vec2 centre, glm::vec2 size,
                                 Engine::Color color = Engine::Color::white());
    /// Measures the element's place from the top edge of the screen instead of its centre, where
    /// it stands on the reference screen, so a top row keeps to the top of a long screen.
    static void KeepToTop(Engine::Component* element);
    /// A button whose click runs `onClick`.
    static Engine::Button* Choice(Engine::Transform* parent, const std::string& name,
                                  const std::string& caption, glm::vec2 centre, glm::vec2 size,
                                  Engine::Color color, std::function<void()> onClick);
};

}  // namespace Services::Ui
