#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/RecordingBackend.h"

namespace UiTest {

/// A runtime on a 1080 x 1920 screen with a recording renderer, an event system and an overlay canvas.
class UiFixture : public ::testing::Test {
protected:
    UiFixture();
    ~UiFixture() override;

    /// A UI object of the given size, anchored at the parent's centre.
    static Engine::RectTransform* MakeElement(const char* name, Engine::Transform* parent, glm::vec2 size,
                                              glm::vec2 anchoredPosition = {0.0f, 0.0f});
    /// An image on a new UI object.
    static Engine::Image* MakeImage(const char* name, Engine::Transform* parent, glm::vec2 size,
                                    glm::vec2 anchoredPosition = {0.0f, 0.0f});
    /// A button with an image on a new UI object; counts its clicks into `clicks`.
    static Engine::Button* MakeButton(const char* name, Engine::Transform* parent, glm::vec2 size,
                                      glm::vec2 anchoredPosition, int* clicks);
    /// A new canvas object at the top level.
    static Engine::Canvas* MakeCanvas(const char* name, int sortingOrder = 0);

    Engine::Runtime runtime;
    Engine::RecordingBackend* recorder = nullptr;
    Engine::Canvas* canvas = nullptr;
};

}  // namespace UiTest
