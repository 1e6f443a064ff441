#include "services/Ui/DialogBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/Ui/ServiceHost.h"

namespace Services::Ui {
namespace {

Engine::GameObject* Element(Engine::Transform* parent, const std::string& name, glm::vec2 centre,
                            glm::vec2 size) {
    Engine::GameObject* object = Engine::GameObject::Create(name, parent);
    auto* rect = object->AddComponent<Engine::RectTransform>();
    rect->sizeDelta = size;
    rect->SetAnchoredPosition(centre);
    return object;
}

constexpr Engine::Color kShade{0.0f, 0.0f, 0.0f, 0.6f};

}  // namespace

Engine::GameObject* DialogBuilder::Open(const std::string& name) {
    Engine::GameObject* root = Element(ServiceHost::Get().DialogLayer(), name, {0.0f, 0.0f}, {0.0f, 0.0f});
    auto* rect = root->GetComponent<Engine::RectTransform>();
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    root->AddComponent<Engine::Image>()->color = kShade;
    return root;
}

Engine::Image* DialogBuilder::Panel(Engine::Transform* parent, const std::string& name, glm::vec2 centre,
                                    glm::vec2 size, Engine::Color color) {
    auto* image = Element(parent, name, centre, size)->AddComponent<Engine::Image>();
    image->color = color;
    return image;
}

Engine::Text* DialogBuilder::Caption(Engine::Transform* parent, const std::string& name,
                                     const std::string& text, int fontSize, glm::vec2 centre, glm::vec2 size,
                                     Engine::Color color) {
    auto* label = Element(parent, name, centre, size)->AddComponent<Engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->raycastTarget = false;
    return label;
}

void DialogBuilder::KeepToTop(Engine::Component* element) {
    auto* rect = element->GetComponent<Engine::RectTransform>();
    const auto* layer = ServiceHost::Get().DialogLayer()->gameObject()->GetComponent<Engine::Canvas>();
    const glm::vec2 placed = rect->anchoredPosition();
    rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect->SetAnchoredPosition(placed - glm::vec2(0.0f, layer->referenceResolution.y * 0.5f));
}

Engine::Button* DialogBuilder::Choice(Engine::Transform* parent, const std::string& name,
                                      const std::string& caption, glm::vec2 centre, glm::vec2 size,
                                      Engine::Color color, std::function<void()> onClick) {
    Engine::Image* face = Panel(parent, name, centre, size, color);
    auto* button = face->gameObject()->AddComponent<Engine::Button>();
    Caption(face->transform(), "Text", caption, 44, {0.0f, 0.0f}, size);
    button->onClick.AddListener(std::move(onClick));
    return button;
}

}  // namespace Services::Ui
