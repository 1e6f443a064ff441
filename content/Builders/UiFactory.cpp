/*
 * Creates UI objects in layers: Node makes an object and gives it a RectTransform through Layout,
 * Picture and Label add the graphic to such a node, and the remaining element builders refine
 * those two. What comes back is the new component, already parented and placed, so callers can go
 * on adjusting it.
 */
#include "content/Builders/UiFactory.h"

#include "content/Art/SpriteLibrary.h"

namespace Content {
namespace {

// Turns a Place into anchors, pivot, size and offset. A stretched axis gets anchors 0 and 1 with
// no extra size or offset, so it follows the parent's edges. Band(1, -20, 120, 1) gives anchors
// (0, 1) and (1, 1), size (0, 120) and position (0, -20): full width, its top 20 below the
// parent's top.
Engine::RectTransform* Layout(Engine::GameObject* object, const Place& place) {
    auto* rect = object->AddComponent<Engine::RectTransform>();
    glm::vec2 min = place.anchor, max = place.anchor, size = place.size, position = place.position;
    if (place.stretch || place.stretchWidth) {
        min.x = 0.0f;
        max.x = 1.0f;
        size.x = 0.0f;
        position.x = 0.0f;
    }
    // The x axis was already handled above, since stretch passes that test as well; the pivot is
    // kept in every case.
    if (place.stretch) {
        min.y = 0.0f;
        max.y = 1.0f;
        size.y = 0.0f;
        position.y = 0.0f;
    }
    rect->SetAnchors(min, max);
    rect->pivot = place.pivot;
    rect->sizeDelta = size;
    rect->SetAnchoredPosition(position);
    return rect;
}

}  // namespace

Engine::Canvas* UiFactory::CreateCanvas(const std::string& name, Engine::CanvasMode mode, int sortingOrder,
                                        Engine::Transform* parent) {
    Engine::GameObject* object = Engine::GameObject::Create(name, parent);
    auto* canvas = object->AddComponent<Engine::Canvas>();
    canvas->renderMode = mode;
    canvas->sortingOrder = sortingOrder;
    return canvas;
}

Engine::RectTransform* UiFactory::Stretch(Engine::GameObject* object) {
    return Layout(object, Place::Fill());
}

Engine::Image* UiFactory::Backdrop(Engine::Transform* parent, const std::string& name,
                                   const std::string& sprite) {
    Engine::Image* image = Picture(parent, name, sprite, Place::Fill());
    KeepShape(image, Engine::AspectMode::EnvelopeParent);
    return image;
}

// Call it after the sprite is set: the ratio is read once here, and a sprite swapped in later does
// not change it.
void UiFactory::KeepShape(Engine::Image* image, Engine::AspectMode mode) {
    auto* fitter = image->gameObject()->AddComponent<Engine::AspectRatioFitter>();
    fitter->aspectMode = mode;
    // A 400 by 200 sprite gives 2. An image without a sprite leaves the fitter's own ratio
    // untouched.
    if (image->sprite) fitter->aspectRatio = image->sprite->rect().width / image->sprite->rect().height;
}

Engine::GameObject* UiFactory::Node(Engine::Transform* parent, const std::string& name, const Place& place) {
    Engine::GameObject* object = Engine::GameObject::Create(name, parent);
    Layout(object, place);
    return object;
}

Engine::Image* UiFactory::Picture(Engine::Transform* parent, const std::string& name,
                                  const std::string& sprite, const Place& place, Engine::Color color) {
    auto* image = Node(parent, name, place)->AddComponent<Engine::Image>();
    // The empty name is never looked up, so the image stays without a sprite and shows its colour
    // alone.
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
    // A caption lies over its button's face, so it must let taps through to the face.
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
    // The cast keeps the fraction: size 30 gets an outline of 2.5, where integer division would
    // give 2.
    return Label(parent, name, text, fontSize, place, color, alignment, static_cast<float>(fontSize) / 12.0f);
}

Engine::Button* UiFactory::MakeButton(Engine::Transform* parent, const std::string& name,
                                      const std::string& sprite, const std::string& caption,
                                      const Place& place, int fontSize) {
    Engine::Image* face = Picture(parent, name, sprite, place);
    // The button shares the object of its face picture, and the caption is a child stretched over
    // it, so moving or resizing the face carries the text along.
    auto* button = face->gameObject()->AddComponent<Engine::Button>();
    if (!caption.empty())
        Label(face->transform(), "Text", caption, fontSize, Place::Fill(), Engine::Color::white(),
              Engine::TextAnchor::MiddleCenter, 3.0f);
    return button;
}

}  // namespace Content
