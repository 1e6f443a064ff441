// Pop-ups are built for a 1080-wide screen and must keep their share of the screen on every
// portrait screen, as the HUD does.
#include <gtest/gtest.h>

#include "content/Scenes/RunStarter.h"
#include "content/Templates/PopupTemplates.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/Configs/Constant.h"
#include "tests/fixtures/GameWorld.h"

using namespace Engine;

namespace {

/// The on-screen width in pixels of a UI element on the road's camera-mode canvas.
float PixelWidth(Transform* element) {
    return element->gameObject()->GetComponent<RectTransform>()->rect().width * element->lossyScale().x *
           Camera::main()->pixelsPerUnit();
}

TEST(PopupFit, APopupKeepsItsShareOfTheScreenWidthOnEveryPortraitScreen) {
    struct Case {
        int width, height;
    };
    for (const Case& c : {Case{720, 1280}, Case{1080, 1920}, Case{1080, 2400}, Case{1440, 3200}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        Screen::SetResolution(c.width, c.height);
        {
            GameWorld game(false);
            Content::RunStarter::Request();
            SceneManager::LoadScene(Configs::Constant::MainSceneId);
            ASSERT_TRUE(game.RunUntil(
                [] { return SceneManager::GetActiveScene().buildIndex == Configs::Constant::RoadSceneId; },
                5.0));
            game.runtime.Step();
            // Opened as a pickup opens it: a clone of the template under the road's canvas.
            GameObject* popup = Object::Instantiate(Content::PopupTemplates::BuildSlotMachines(),
                                                    GameObject::Find("Canvas")->transform());
            game.runtime.Step();
            const float screen = static_cast<float>(c.width);
            EXPECT_NEAR(PixelWidth(popup->transform()->Find("Blocker")) / screen, 1.0f, 1e-3f)
                << "the dim layer covers the screen";
            EXPECT_NEAR(PixelWidth(popup->transform()->Find("Panel")) / screen, 980.0f / 1080.0f, 1e-3f)
                << "the 980-unit panel keeps the share it has on a 1080-wide screen";
        }
    }
    Screen::SetResolution(1080, 1920);
}

}  // namespace
