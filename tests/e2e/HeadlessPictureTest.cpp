// A headless run draws only the frame whose picture it keeps; that picture must be the one the
// run would have shown had it drawn every frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <vector>

#include "content/Scenes/RunStarter.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlBackend.h"
#include "tests/fixtures/GameWorld.h"

using namespace Engine;

namespace {

/// A small screen keeps the software frames of this test cheap; the layout rules are the same.
constexpr int kWidth = 360;
constexpr int kHeight = 640;

struct Picture {
    std::vector<std::uint8_t> bytes;
    int framesDrawn = 0;
};

/// Starts a run as --start-run does and keeps frame 300 of it, when a picked-up energy icon flies
/// into the HUD: its path is read from the HUD's layout.
Picture RoadPicture(FrameKeeping keeping) {
    Screen::SetResolution(kWidth, kHeight);
    auto backend = SdlBackend::CreateSoftware(kWidth, kHeight, keeping);
    SDL_Surface* frame = backend->surface();
    GameWorld game(false, std::move(backend));
    Random::InitState(7);
    Content::RunStarter::Request();
    SceneManager::LoadScene(0);
    game.runtime.StepFrames(299);
    const auto path = std::filesystem::path(::testing::TempDir()) / "headless_picture.png";
    Renderer::Get()->RequestScreenshot(path.string());
    game.runtime.Step();
    std::filesystem::remove(path);
    Picture picture;
    picture.framesDrawn = Renderer::Get()->framesDrawn();
    const auto* pixels = static_cast<const std::uint8_t*>(frame->pixels);
    picture.bytes.assign(pixels, pixels + static_cast<std::ptrdiff_t>(frame->pitch) * frame->h);
    return picture;
}

TEST(HeadlessPicture, DrawingOnlyTheKeptFrameGivesTheSamePictureAsDrawingEveryFrame) {
    const Picture everyFrame = RoadPicture(FrameKeeping::EveryFrame);
    const Picture keptOnly = RoadPicture(FrameKeeping::RequestedOnly);
    Screen::SetResolution(1080, 1920);
    EXPECT_EQ(keptOnly.framesDrawn, 1);
    EXPECT_EQ(everyFrame.framesDrawn, 300);
    ASSERT_EQ(keptOnly.bytes.size(), everyFrame.bytes.size());
    EXPECT_TRUE(keptOnly.bytes == everyFrame.bytes)
        << "the kept frame differs from the drawn-every-frame one";
}

}  // namespace
