/*
 * Places sprites and texts under a scene transform, each with its own sorting order. Picture
 * builds its object directly, while Label borrows the UI label and adds a WorldText to draw it.
 */
#include "content/Builders/WorldFactory.h"

#include "content/Art/SpriteLibrary.h"
#include "content/Builders/UiFactory.h"
#include "content/Builders/WorldText.h"
#include "engine/core/GameObject.h"

namespace Content {

Engine::SpriteRenderer* WorldFactory::Picture(Engine::Transform* parent, const std::string& name,
                                              const std::string& sprite, glm::vec3 position, int sortingOrder,
                                              float scale) {
    Engine::GameObject* object = Engine::GameObject::Create(name, parent);
    object->transform()->SetLocalPosition(position);
    object->transform()->SetLocalScale(glm::vec3(scale));
    auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
    // Unlike UiFactory::Picture, this looks up every name, the empty one included.
    renderer->sprite = Art::SpriteLibrary::Get(sprite);
    renderer->sortingOrder = sortingOrder;
    return renderer;
}

Engine::Text* WorldFactory::Label(Engine::Transform* parent, const std::string& name, glm::vec3 position,
                                  int fontSize, Engine::Color color, int sortingOrder, float outline,
                                  Engine::TextAnchor alignment) {
    // The UI label's look; off any canvas its RectTransform lays nothing out, and WorldText draws it.
    Engine::Text* label = UiFactory::Label(parent, name, "", fontSize, Place{}, color, alignment, outline);
    // Place holds only a 2D offset, so the 3D position is set afterwards. The text is still empty
    // here; the caller fills it in through the returned label.
    label->transform()->SetLocalPosition(position);
    // WorldText must sit on the label's own object, where it looks for the Text.
    label->gameObject()->AddComponent<WorldText>()->sortingOrder = sortingOrder;
    return label;
}

}  // namespace Content
