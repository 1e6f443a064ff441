/*
 * Checks how an orthographic camera maps world points to screen pixels and back, which camera
 * Camera::main() picks, and which sizes are refused. Tests declare a Runtime before creating
 * objects, then usually get a camera from MakeCamera. The mapping depends on the global Screen
 * resolution as well as on the camera, so the parameterised suite changes it per case and puts
 * 1080 x 1920 back afterwards. The fixed pixel figures in the later tests rest on that resolution.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "tests/support/LogCapture.h"

using namespace Engine;

namespace {

Camera* MakeCamera(const char* name, glm::vec3 position, float size, const char* tag = "MainCamera") {
    GameObject* object = GameObject::Create(name);
    object->tag = tag;
    object->transform()->SetPosition(position);
    Camera* camera = object->AddComponent<Camera>();
    camera->SetOrthographicSize(size);
    return camera;
}

struct ScreenCase {
    int width, height;
    glm::vec3 eye;
    float size;
};

class CameraOnScreens : public ::testing::TestWithParam<ScreenCase> {
protected:
    // Screen outlives a test, so a 720 x 1600 case left in place would change the 100 pixels per
    // unit expected below.
    void TearDown() override { Screen::SetResolution(1080, 1920); }
};

TEST_P(CameraOnScreens, WorldAndScreenPointsRoundTrip) {
    const ScreenCase c = GetParam();
    Screen::SetResolution(c.width, c.height);
    Runtime runtime;
    Camera* camera = MakeCamera("eye", c.eye, c.size);

    // The camera's own position is the screen's centre, and the top edge is size units above it.
    const glm::vec3 centre = camera->WorldToScreenPoint(c.eye);
    EXPECT_FLOAT_EQ(centre.x, c.width * 0.5f);
    EXPECT_FLOAT_EQ(centre.y, c.height * 0.5f);
    EXPECT_NEAR(camera->WorldToScreenPoint(c.eye + glm::vec3(0.0f, c.size, 0.0f)).y,
                static_cast<float>(c.height), 1e-3f);
    // Half the view width is size times aspect. At 1080 x 2400 with size 12 that is 12 * 0.45 =
    // 5.4 units, or 540 pixels right of the centre at 540, which is the right edge.
    EXPECT_NEAR(camera->WorldToScreenPoint(c.eye + glm::vec3(c.size * Camera::aspect(), 0.0f, 0.0f)).x,
                static_cast<float>(c.width), 1e-3f);

    for (const glm::vec3 world :
         {glm::vec3(0.0f), glm::vec3(3.25f, -7.5f, 0.0f), glm::vec3(-12.0f, 40.0f, 2.0f)}) {
        // The screen point has to carry depth in z, or the third point could not come back with z
        // = 2.
        const glm::vec3 back = camera->ScreenToWorldPoint(camera->WorldToScreenPoint(world));
        EXPECT_NEAR(back.x, world.x, 1e-3f);
        EXPECT_NEAR(back.y, world.y, 1e-3f);
        EXPECT_NEAR(back.z, world.z, 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, CameraOnScreens,
                         ::testing::Values(ScreenCase{1080, 1920, {0.0f, 0.0f, -10.0f}, 9.6f},
                                           ScreenCase{1080, 2400, {4.0f, -2.0f, -10.0f}, 12.0f},
                                           ScreenCase{720, 1600, {-30.0f, 5.0f, 0.0f}, 3.0f}));

TEST(Camera, ReferenceSizeGivesOneHundredPixelsPerUnit) {
    Runtime runtime;
    Camera* camera = MakeCamera("eye", {}, 9.6f);
    // The view is twice the size high: 1920 / (2 * 9.6) = 100 pixels per unit, and 19.2 * 1080 /
    // 1920 = 10.8 units wide.
    EXPECT_FLOAT_EQ(camera->pixelsPerUnit(), 100.0f);
    EXPECT_FLOAT_EQ(camera->viewSize().y, 19.2f);
    EXPECT_FLOAT_EQ(camera->viewSize().x, 10.8f);
}

TEST(Camera, ViewFollowsTheTransform) {
    Runtime runtime;
    Camera* camera = MakeCamera("eye", {}, 9.6f);
    const glm::vec3 point{5.0f, 1.0f, 0.0f};
    const glm::vec3 before = camera->WorldToScreenPoint(point);
    camera->transform()->SetPosition({3.0f, 0.0f, -10.0f});
    const glm::vec3 after = camera->WorldToScreenPoint(point);
    // Moving the camera 3 units right shifts the picture 3 * 100 pixels left; the move in z leaves
    // x and y alone.
    EXPECT_FLOAT_EQ(before.x - after.x, 300.0f);
    EXPECT_FLOAT_EQ(before.y, after.y);
}

TEST(Camera, MainIsTheFirstActiveEnabledCameraTaggedMainCamera) {
    Runtime runtime;
    EXPECT_EQ(Camera::main(), nullptr);
    MakeCamera("untagged", {}, 5.0f, "Untagged");
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = MakeCamera("first", {}, 5.0f);
    Camera* second = MakeCamera("second", {}, 5.0f);
    EXPECT_EQ(Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    second->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // Enabling first again makes it main while second stays inactive, so destroying first leaves
    // no candidate.
    first->SetEnabled(true);
    EXPECT_EQ(Camera::main(), first);
    Object::Destroy(first->gameObject());
    // The destroyed camera is checked after a step, once the frame has dealt with the destruction.
    runtime.Step();
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST(Camera, RefusesSizesAtOrBelowZero) {
    Runtime runtime;
    Camera* camera = MakeCamera("eye", {}, 4.0f);
    LogCapture log;
    camera->SetOrthographicSize(0.0f);
    camera->SetOrthographicSize(-1.0f);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 4.0f);
    // Each refused call logs one error and leaves the size at 4; the message names the object.
    ASSERT_EQ(log.Errors().size(), 2u);
    EXPECT_NE(log.Errors()[0].find("eye"), std::string::npos);
}

TEST(Camera, TemplatesAreNeverMain) {
    Runtime runtime;
    GameObject* prototype = GameObject::CreateTemplate("prototype");
    prototype->tag = "MainCamera";
    prototype->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), nullptr);
    // The clone takes over the tag and the Camera, so it qualifies at once although its prototype
    // does not.
    GameObject* clone = Object::Instantiate(prototype);
    EXPECT_EQ(Camera::main(), clone->GetComponent<Camera>());
}

}  // namespace
