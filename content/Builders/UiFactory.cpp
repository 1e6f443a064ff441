#include "content/Builders/UiFactory.h"

#include "content/Art/SpriteLibrary.h"
#include "engine/core/Screen.h"

namespace Content {
namespace {

Engine::RectTransform* Layout(Engine::GameObject* object, const Place& place) {
    auto* rect = object->AddComponent<Engine::RectTransform>();
    rect->SetAnchors(place.stretch ? glm::vec2(0.0f) : place.anchor,
                     place.stretch ? glm::vec2(1.0f) : place.anchor);
    rect->pivot = place.pivot;
    rect->sizeDelta = place.stretch ? glm::vec2(0.0f) : place.size;
    rect->SetAnchoredPosition(place.stretch ? glm::vec2(0.0f) : place.position);
    return rect;
}

}  // namespace

Engine::Canvas* UiFactory::CreateCanvas(const std::string& name, Engine::CanvasMode mode, int sortingOrder,
                                        Engine::Transform* parent) {
    Engine::GameObject* object = Engine::GameObject::Create(name, parent);
    auto* canvas = object->AddComponent<Engine::Canvas>();
    canvas->renderMode = mode;
    canvas->sortingOrder = sortingOrder;
    canvas->matchWidthOrHeight = 0.0f;
    return canvas;
}

Engine::RectTransform* UiFactory::FitToScreenWidth(Engine::GameObject* object) {
    const float scale = static_cast<float>(Engine::Screen::width()) / DesignWidth;
    auto* rect = object->AddComponent<Engine::RectTransform>();
    rect->sizeDelta = {DesignWidth, static_cast<float>(Engine::Screen::height()) / scale};
    object->transform()->SetLocalScale(glm::vec3(scale, scale, 1.0f));
    return rect;
}

Engine::GameObject* UiFactory::Node(Engine::Transform* parent, const std::string& name, const Place& place) {
    Engine::GameObject* object = Engine::GameObject::Create(name, parent);
    Layout(object, place);
    return object;
}

Engine::Image* UiFactory::Picture(Engine::Transform* parent, const std::string& name,
                                  const std::string& sprite, const Place& place, Engine::Color color) {
    auto* image = Node(parent, name, place)->AddComponent<Engine::Image>();
    if (!sprite.empty()) image->sprite = Art::SpriteLibrary::Get(sprite);
    image->color = color;
    return image;
}

Engine::Text* UiFactory::Label(Engine::Transform* parent, const std::string& name, const std::string& text,
                               int fontSize, const Place& place, Engine::Color color,
                               Engine::TextAnchor alignment, float outline) {
    auto* label = Node(parent, name, place)->AddComponent<Engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = alignment;
    label->outlineWidth = outline;
    label->outlineColor = Engine::Color{0.04f, 0.03f, 0.06f, 1.0f};
    label->raycastTarget = false;
    return label;
}

Engine::Image* UiFactory::Decoration(Engine::Transform* parent, const std::string& name,
                                     const std::string& sprite, const Place& place, Engine::Color color) {
    Engine::Image* image = Picture(parent, name, sprite, place, color);
    image->raycastTarget = false;
    return image;
}

Engine::Text* UiFactory::Number(Engine::Transform* parent, const std::string& name, const std::string& text,
                                int fontSize, const Place& place, Engine::Color color,
                                Engine::TextAnchor alignment) {
    return Label(parent, name, text, fontSize, place, color, alignment, static_cast<float>(fontSize) / 12.0f);
}

Engine::Button* UiFactory::MakeButton(Engine::Transform* parent, const std::string& name,
                                      const std::string& sprite, const std::string& caption,
                                      const Place& place, int fontSize) {
    Engine::Image* face = Picture(parent, name, sprite, place);
    auto* button = face->gameObject()->AddComponent<Engine::Button>();
    if (!caption.empty())
        Label(face->transform(), "Text", caption, fontSize, Place::Fill(), Engine::Color::white(),
              Engine::TextAnchor::MiddleCenter, 3.0f);
    return button;
}

}  // namespace Content
