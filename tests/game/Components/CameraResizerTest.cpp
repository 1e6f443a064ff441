#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "game/Components/CameraResizer.h"

using namespace Engine;

namespace {

TEST(CameraResizer, FitsTheSizeToTheScreenHeightOnce) {
    for (auto [height, size] : {std::pair{1920, 9.6f}, {2400, 12.0f}, {3840, 19.2f}}) {
        Runtime runtime;
        Screen::SetResolution(1080, height);
        GameObject* object = GameObject::Create("Main Camera");
        auto* camera = object->AddComponent<Camera>();
        object->AddComponent<Components::CameraResizer>();
        runtime.Step();
        EXPECT_FLOAT_EQ(camera->orthographicSize(), size) << height;
        Screen::SetResolution(1080, 1920);
        runtime.Step();
        EXPECT_FLOAT_EQ(camera->orthographicSize(), size) << "set once";
    }
    Runtime runtime;
    GameObject::Create("no camera")->AddComponent<Components::CameraResizer>();
    runtime.Step();  // nothing to fit, and no fault
}

}  // namespace
