/*
 * Renders a small UI scene through the software SDL backend, saves the frame as a PNG in the temp
 * directory, reads it back and counts the pixels that differ from the camera's background colour.
 * The camera and the pixel counter share one colour constant, so an untouched pixel compares
 * exactly equal. The label, the button and an empty corner are then checked by region, which ties
 * the UI's centre-based layout to raster positions in the image.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace Engine;

namespace {

// Packed with red in the top byte and alpha in the lowest: red 0x0D, green 0x12, blue 0x29, alpha
// 0xFF. ChangedPixels packs each pixel it reads in the same order.
constexpr std::uint32_t kBackground = 0x0D1229FFu;

/// Pixels of a region that differ from the background colour.
int ChangedPixels(SDL_Surface* image, int x0, int y0, int w, int h) {
    int changed = 0;
    // The region has to lie inside the image, as the loops do no clipping.
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            Uint8 r = 0, g = 0, b = 0, a = 0;
            Uint32 raw = 0;
            // Rows are found by pitch, which counts bytes and may exceed width x 4. The step of 4
            // bytes requires a 32-bit surface.
            std::memcpy(&raw, static_cast<const Uint8*>(image->pixels) + y * image->pitch + x * 4, 4);
            SDL_GetRGBA(raw, image->format, &r, &g, &b, &a);
            const Uint32 rgba = (Uint32{r} << 24) | (Uint32{g} << 16) | (Uint32{b} << 8) | a;
            changed += rgba != kBackground ? 1 : 0;
        }
    return changed;
}

TEST(Screenshot, HeadlessSoftwareFrameShowsAChineseLabelAndAButton) {
    // The backend takes its size from Screen, so the resolution is set first.
    Screen::SetResolution(1080, 1920);
    Runtime runtime;
    runtime.AddModule<EventSystem>();
    auto backend = SdlBackend::CreateSoftware(Screen::width(), Screen::height());
    ASSERT_NE(backend, nullptr);
    Renderer& renderer = runtime.AddModule<Renderer>(std::move(backend));

    GameObject* eye = GameObject::Create("Main Camera");
    eye->tag = "MainCamera";
    eye->AddComponent<Camera>()->backgroundColor = Color::FromRGBA32(kBackground);
    auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();

    auto* title = GameObject::Create("title", canvas->transform())->AddComponent<RectTransform>();
    title->sizeDelta = {800, 160};
    // Offsets run from the screen centre (540, 960) with y up: 480 puts the label's centre at
    // raster y 960 - 480 = 480, and half its height of 160 gives 400..560.
    title->SetAnchoredPosition({0, 480});
    Text* label = title->gameObject()->AddComponent<Text>();
    label->text = "请先同意协议";
    label->fontSize = 72;
    label->color = Color::FromRGBA32(0xF2E8D0FFu);
    label->outlineWidth = 3.0f;

    auto* start = GameObject::Create("StartBtn", canvas->transform())->AddComponent<RectTransform>();
    start->sizeDelta = {420, 140};
    // A negative offset goes down the raster: 960 + 500 = 1460, give or take 70, is 1390..1530.
    start->SetAnchoredPosition({0, -500});
    start->gameObject()->AddComponent<Image>()->color = Color::FromRGBA32(0xC8362BFFu);
    start->gameObject()->AddComponent<Button>();

    const std::string path = (std::filesystem::temp_directory_path() / "lumeko_ui_shot.png").string();
    runtime.StepFrames(2);
    ASSERT_TRUE(renderer.SaveScreenshot(path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // A loaded PNG may come in another pixel layout; the conversion guarantees the four bytes per
    // pixel that ChangedPixels reads.
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(image, nullptr);

    // The label's rect spans raster x 140..940, y 400..560; the button x 330..750, y 1390..1530.
    EXPECT_GT(ChangedPixels(image, 140, 400, 800, 160), 5000) << "the label's glyphs are drawn";
    // The sampled area is inset 10 pixels from each side of the button, so its edges cannot affect
    // the exact count.
    EXPECT_EQ(ChangedPixels(image, 340, 1400, 400, 120), 400 * 120) << "the button is filled";
    EXPECT_EQ(ChangedPixels(image, 0, 0, 100, 100), 0) << "the background elsewhere";
    SDL_FreeSurface(image);
    std::remove(path.c_str());
}

}  // namespace
