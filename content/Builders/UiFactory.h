#pragma once

#include <string>

#include "content/Builders/Place.h"
#include "engine/render/Color.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Content {

/// Builds the UI pieces every template is made of, with the game's font, colours and sprites.
class UiFactory {
public:
    /// A canvas object (overlay, following the main camera, or in the world).
    static Engine::Canvas* CreateCanvas(const std::string& name, Engine::CanvasMode mode,
                                        int sortingOrder = 0, Engine::Transform* parent = nullptr);
    /// Lays `object` over the whole of its parent: the root of a screen, which the canvas fits to
    /// every screen shape.
    static Engine::RectTransform* Stretch(Engine::GameObject* object);
    /// A picture that covers the whole of its parent, its shape kept and its overflow cut at the
    /// longer side: a backdrop for every screen shape.
    static Engine::Image* Backdrop(Engine::Transform* parent, const std::string& name,
                                   const std::string& sprite);
    /// Keeps the picture at its sprite's shape on every layout, in the given way.
    static void KeepShape(Engine::Image* image, Engine::AspectMode mode);
    /// An empty element with a RectTransform (Place::Fill() stretches it over the parent).
    static Engine::GameObject* Node(Engine::Transform* parent, const std::string& name, const Place& place);
    /// An image of a named sprite ("" for a plain rectangle in `color`).
    static Engine::Image* Picture(Engine::Transform* parent, const std::string& name,
                                  const std::string& sprite, const Place& place,
                                  Engine::Color color = Engine::Color::white());
    /// A text label; big numbers get an outline.
    static Engine::Text* Label(Engine::Transform* parent, const std::string& name, const std::string& text,
                               int fontSize, const Place& place, Engine::Color color = Engine::Color::white(),
                               Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter,
                               float outline = 0.0f);
    /// A picture that takes no clicks (decoration over a button or the road must not swallow taps).
    static Engine::Image* Decoration(Engine::Transform* parent, const std::string& name,
                                     const std::string& sprite, const Place& place,
                                     Engine::Color color = Engine::Color::white());
    /// A big number or word with an outline of a twelfth of its size.
    static Engine::Text* Number(Engine::Transform* parent, const std::string& name, const std::string& text,
                                int fontSize, const Place& place,
                                Engine::Color color = Engine::Color::white(),
                                Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter);
    /// A button with a face sprite and a centred caption (no caption for "").
    static Engine::Button* MakeButton(Engine::Transform* parent, const std::string& name,
                                      const std::string& sprite, const std::string& caption,
                                      const Place& place, int fontSize = 44);
};

}  // namespace Content
