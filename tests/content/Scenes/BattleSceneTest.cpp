// The battle scene's scenery behind the camera's intro and the fight, on every phone shape.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/fixtures/BattleWorld.h"
#include "tests/support/RecordingBackend.h"

using namespace Engine;

namespace {

// Plays the battle at six screen sizes and, after each step, picks out the recorded draw calls
// that use the ground's texture. Each such call has to cover the screen by itself; two that cover
// half each would fail.
TEST(BattleScene, TheGroundCoversTheWholeScreenInEveryFrameOfTheIntroAndTheFight) {
    struct Size {
        int width, height;
    };
    for (const Size size : {Size{720, 1280}, Size{1080, 1920}, Size{1080, 2340}, Size{1080, 2400},
                            Size{1440, 3200}, Size{1200, 1920}}) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        Screen::SetResolution(size.width, size.height);
        auto recording = std::make_unique<RecordingBackend>();
        // The world takes over the backend, so a plain pointer is kept for reading the calls. It
        // has to be taken before the move, which leaves recording empty.
        const RecordingBackend* recorder = recording.get();
        BattleWorld battle({"PaperMan"}, std::move(recording));
        const Texture* ground =
            GameObject::Find("Ground")->GetComponent<SpriteRenderer>()->sprite->texture().get();
        // The intro's two seconds and a while of the fight after it.
        for (int frame = 0; frame < 60 * 3; ++frame) {
            battle.game.runtime.Step();
            bool drawn = false;
            for (const RecordingBackend::DrawCall& call : recorder->calls()) {
                if (call.texture != ground) continue;
                drawn = true;
                const Rect box = call.Bounds();
                ASSERT_TRUE(box.x <= 0.0f && box.y <= 0.0f && box.xMax() >= static_cast<float>(size.width) &&
                            box.yMax() >= static_cast<float>(size.height))
                    << "frame " << frame << ": the ground spans (" << box.x << ", " << box.y << ") to ("
                    << box.xMax() << ", " << box.yMax() << ")";
            }
            // Without this, a frame that doesn't draw the ground would pass, since the check above
            // would have nothing to test.
            ASSERT_TRUE(drawn) << "frame " << frame;
        }
    }
    // The resolution is shared state that outlives the test, so it is set back for those that
    // follow.
    Screen::SetResolution(1080, 1920);
}

}  // namespace
