/*
 * Builds the scene the UI tests share and offers helpers that create elements on it. The
 * constructor sets the screen size, adds the event system and a renderer that draws into a
 * recording backend, and then creates the canvas. The helpers build on each other: a button is an
 * image with a Button added, and an image is an element with an Image added.
 */
#include "tests/engine/ui/UiFixture.h"

#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"

using namespace Engine;

namespace UiTest {

UiFixture::UiFixture() {
    Screen::SetResolution(1080, 1920);
    auto backend = std::make_unique<RecordingBackend>();
    // The raw pointer is taken before the move, which leaves `backend` null. The renderer owns the
    // recorder from then on, so the pointer must not be deleted here.
    recorder = backend.get();
    runtime.AddModule<EventSystem>();
    runtime.AddModule<Renderer>(std::move(backend));
    canvas = MakeCanvas("Canvas");
}

// The resolution outlives the fixture, so a test that changed it must not pass its size on to the
// next.
UiFixture::~UiFixture() { Screen::SetResolution(1080, 1920); }

Canvas* UiFixture::MakeCanvas(const char* name, int sortingOrder) {
    Canvas* made = GameObject::Create(name)->AddComponent<Canvas>();
    made->sortingOrder = sortingOrder;
    return made;
}

RectTransform* UiFixture::MakeElement(const char* name, Transform* parent, glm::vec2 size,
                                      glm::vec2 anchoredPosition) {
    auto* layout = GameObject::Create(name, parent)->AddComponent<RectTransform>();
    layout->sizeDelta = size;
    layout->SetAnchoredPosition(anchoredPosition);
    return layout;
}

Image* UiFixture::MakeImage(const char* name, Transform* parent, glm::vec2 size, glm::vec2 anchoredPosition) {
    return MakeElement(name, parent, size, anchoredPosition)->gameObject()->AddComponent<Image>();
}

Button* UiFixture::MakeButton(const char* name, Transform* parent, glm::vec2 size, glm::vec2 anchoredPosition,
                              int* clicks) {
    Image* image = MakeImage(name, parent, size, anchoredPosition);
    auto* button = image->gameObject()->AddComponent<Button>();
    // The pointer is captured by value and written on each click, so the counter must be non-null
    // and outlive the button's last click.
    button->onClick.AddListener([clicks] { ++*clicks; });
    return button;
}

}  // namespace UiTest
