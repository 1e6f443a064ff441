#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/render/Renderer.h"
#include "engine/render/SdlBackend.h"
#include "tests/fixtures/MenuWorld.h"

using namespace Engine;
using Components::UI::Main::MainPage;

namespace {

/// Draws the menu, each of its windows and the departure into PNGs, for a look by eye.
TEST(MenuLook, DrawsTheMenuItsWindowsAndTheDeparture) {
    MenuWorld menu(SdlBackend::CreateSoftware(1080, 1920));
    Renderer* renderer = Renderer::Get();
    const std::string folder = ::testing::TempDir();
    menu.game.Run(0.2);
    EXPECT_TRUE(renderer->SaveScreenshot(folder + "menu_main.png"));

    const std::pair<const char*, const char*> windows[] = {
        {MainPage::Key::CarShopBtn, "menu_car_shop.png"},
        {MainPage::Key::ChangeBtn, "menu_roster.png"},
        {MainPage::Key::SpiritShopBtn, "menu_spirit_shop.png"}};
    for (const auto& [button, file] : windows) {
        ASSERT_TRUE(UiTestDriver::Click(menu.Button(button)));
        menu.game.Run(0.1);
        EXPECT_TRUE(renderer->SaveScreenshot(folder + file));
        // The window is the newest child of the canvas.
        Object::Destroy(MenuWorld::Canvas()->GetChild(MenuWorld::Canvas()->childCount() - 1)->gameObject());
        menu.game.runtime.Step();
    }
    ASSERT_TRUE(UiTestDriver::Click(menu.Button(MainPage::Key::StartBtn)));
    menu.game.Run(1.2);
    EXPECT_TRUE(renderer->SaveScreenshot(folder + "menu_departure.png"));
}

}  // namespace
