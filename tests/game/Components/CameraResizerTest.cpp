/*
 * Checks that the resizer derives the camera's orthographic size from the screen height on the
 * first step and leaves it alone afterwards, and that an object without a camera is tolerated
 * silently.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "game/Components/CameraResizer.h"
#include "tests/support/LogCapture.h"

using namespace Engine;

namespace {

TEST(CameraResizer, FitsTheSizeToTheScreenHeightOnce) {
    // The expected size is the height divided by 200: 1920 gives 9.6, 2400 gives 12 and 3840 gives
    // 19.2.
    for (auto [height, size] : {std::pair{1920, 9.6f}, {2400, 12.0f}, {3840, 19.2f}}) {
        Runtime runtime;
        Screen::SetResolution(1080, height);
        GameObject* object = GameObject::Create("Main Camera");
        auto* camera = object->AddComponent<Camera>();
        object->AddComponent<Components::CameraResizer>();
        runtime.Step();
        EXPECT_FLOAT_EQ(camera->orthographicSize(), size) << height;
        // A second fit would now give 9.6, so the passes that began at 2400 and 3840 would show
        // it.
        Screen::SetResolution(1080, 1920);
        runtime.Step();
        EXPECT_FLOAT_EQ(camera->orthographicSize(), size) << "set once";
    }
}

TEST(CameraResizer, WithoutACameraFitsNothingAndLogsNothing) {
    Runtime runtime;
    LogCapture log;
    GameObject* object = GameObject::Create("no camera");
    auto* resizer = object->AddComponent<Components::CameraResizer>();
    runtime.Step();
    EXPECT_EQ(log.Errors(), std::vector<std::string>{}) << "a missing camera is an expected state";
    EXPECT_TRUE(resizer->enabled());
    // A camera added afterwards is not fitted: the size is chosen once, at the start.
    auto* camera = object->AddComponent<Camera>();
    // Read before the resolution changes: a late fit at height 3840 would turn this into 19.2.
    const float unfitted = camera->orthographicSize();
    Screen::SetResolution(1080, 3840);
    runtime.Step();
    EXPECT_FLOAT_EQ(camera->orthographicSize(), unfitted);
    // The resolution is not tied to this runtime, so it is put back for the tests that follow.
    Screen::SetResolution(1080, 1920);
}

}  // namespace
