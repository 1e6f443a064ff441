// A headless run draws only the frame whose picture it keeps; that picture must be the one the
// run would have shown had it drawn every frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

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
    std::string png;  // the file's bytes
    int framesDrawn = 0;
};

/// Starts a run as --start-run does and keeps frame 300 of it, when a picked-up energy icon flies
/// into the HUD: its path is read from the HUD's layout.
Picture RoadPicture(FrameKeeping keeping) {
    Screen::SetResolution(kWidth, kHeight);
    GameWorld game(false, SdlBackend::CreateSoftware(kWidth, kHeight, keeping));
    Random::InitState(7);
    Content::RunStarter::Request();
    SceneManager::LoadScene(0);
    game.runtime.StepFrames(299);
    const auto path = std::filesystem::path(::testing::TempDir()) / "headless_picture.png";
    Renderer::Get()->RequestScreenshot(path.string());
    game.runtime.Step();
    Picture picture;
    picture.framesDrawn = Renderer::Get()->framesDrawn();
    std::ifstream file(path, std::ios::binary);
    picture.png.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    file.close();
    std::filesystem::remove(path);
    return picture;
}

TEST(HeadlessPicture, DrawingOnlyTheKeptFrameGivesTheSamePictureAsDrawingEveryFrame) {
    const Picture everyFrame = RoadPicture(FrameKeeping::EveryFrame);
    const Picture keptOnly = RoadPicture(FrameKeeping::RequestedOnly);
    Screen::SetResolution(1080, 1920);
    EXPECT_EQ(keptOnly.framesDrawn, 1);
    EXPECT_EQ(everyFrame.framesDrawn, 300);
    ASSERT_FALSE(everyFrame.png.empty());
    EXPECT_TRUE(keptOnly.png == everyFrame.png) << "the kept frame differs from the drawn-every-frame one";
}

}  // namespace
