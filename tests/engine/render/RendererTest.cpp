/*
 * Checks the path from sprites and textures through the Renderer to a backend. Most scene tests
 * use RendererFixture, whose recording backend keeps the draw calls of a stepped frame so that
 * order, tint and corner positions can be compared without a window. Others use a null backend to
 * see when drawing is skipped, a software backend to read real pixels from a saved PNG, and a
 * hidden window to count texture uploads. Scenes are set up first and runtime.Step() then produces
 * the frame, so expectations on draw calls come after it.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/NullBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordingBackend.h"

using namespace Engine;

namespace {

// Colours are written 0xRRGGBBAA. The vector holds exactly w * h pixels, because FromPixels
// returns null when the count does not match the size.
std::shared_ptr<const Texture> Solid(int w, int h, std::uint32_t rgba, const char* name) {
    return Texture::FromPixels(w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w * h), rgba), name);
}

/// A runtime with a main camera at the origin (9.6: 100 pixels per unit) drawing into a recorder.
class RendererFixture : public ::testing::Test {
protected:
    Runtime runtime;
    // Borrowed pointer: the backend itself is moved into the Renderer module, so this is valid
    // only while runtime keeps that module.
    RecordingBackend* recorder = nullptr;
    Camera* camera = nullptr;

    void SetUp() override {
        auto backend = std::make_unique<RecordingBackend>();
        // Taken before the move below, after which backend is empty.
        recorder = backend.get();
        runtime.AddModule<Renderer>(std::move(backend));
        GameObject* eye = GameObject::Create("Main Camera");
        eye->tag = "MainCamera";
        eye->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        camera = eye->AddComponent<Camera>();
        // On the 1080 x 1920 screen the world origin falls on pixel (540, 960), which the expected
        // rectangles further down build on.
        camera->SetOrthographicSize(9.6f);
    }

    SpriteRenderer* MakeSprite(const char* name, std::shared_ptr<const Texture> texture, glm::vec2 pivot,
                               glm::vec3 position, int order = 0) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition(position);
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->sprite = Sprite::Create(std::move(texture), pivot);
        renderer->sortingOrder = order;
        return renderer;
    }

    std::vector<std::string> DrawnTextureNames() const {
        std::vector<std::string> names;
        for (const auto& call : recorder->calls())
            names.push_back(call.texture ? call.texture->name() : "none");
        return names;
    }
};

TEST_F(RendererFixture, DrawsSpritesBySortingOrderThenCreation) {
    // The sprite with the highest order is created first, so creation order alone would fail. The
    // two with order 2 tie and must keep the order they were created in.
    MakeSprite("front", Solid(4, 4, 0xFF0000FFu, "front"), {0.5f, 0.5f}, {}, 5);
    MakeSprite("back", Solid(4, 4, 0x00FF00FFu, "back"), {0.5f, 0.5f}, {}, -1);
    MakeSprite("middle-a", Solid(4, 4, 0x0000FFFFu, "middle-a"), {0.5f, 0.5f}, {}, 2);
    MakeSprite("middle-b", Solid(4, 4, 0x0000FFFFu, "middle-b"), {0.5f, 0.5f}, {}, 2);
    runtime.Step();
    EXPECT_EQ(DrawnTextureNames(), (std::vector<std::string>{"back", "middle-a", "middle-b", "front"}));
    EXPECT_EQ(recorder->background(), camera->backgroundColor);
}

TEST_F(RendererFixture, SkipsInactiveObjectsDisabledRenderersAndTemplates) {
    MakeSprite("shown", Solid(2, 2, 0xFFFFFFFFu, "shown"), {0.5f, 0.5f}, {});
    MakeSprite("hidden", Solid(2, 2, 0xFFFFFFFFu, "hidden"), {0.5f, 0.5f}, {})
        ->gameObject()
        ->SetActive(false);
    MakeSprite("disabled", Solid(2, 2, 0xFFFFFFFFu, "disabled"), {0.5f, 0.5f}, {})->SetEnabled(false);
    GameObject* prototype = GameObject::CreateTemplate("prototype");
    // The template gets a complete, enabled sprite, so being a template is the one thing that can
    // keep it out of the frame.
    prototype->AddComponent<SpriteRenderer>()->sprite = Sprite::Create(Solid(2, 2, 0xFFFFFFFFu, "template"));
    runtime.Step();
    EXPECT_EQ(DrawnTextureNames(), std::vector<std::string>{"shown"});
}

TEST_F(RendererFixture, WithoutMainCameraTheWorldIsNotDrawn) {
    MakeSprite("shown", Solid(2, 2, 0xFFFFFFFFu, "shown"), {0.5f, 0.5f}, {});
    // The camera still exists and is enabled, but without the tag it is not main; the frame is
    // then cleared to black instead of its background colour.
    camera->gameObject()->tag = "Untagged";
    runtime.Step();
    EXPECT_TRUE(recorder->calls().empty());
    EXPECT_EQ(recorder->background(), Color::black());
}

TEST_F(RendererFixture, PlacesSpritesByPivotPositionScaleRotationAndFlip) {
    // 200 x 100 pixels = 2 x 1 world units; pivot at its bottom-left, placed at world (1, 2).
    SpriteRenderer* sprite =
        MakeSprite("card", Solid(200, 100, 0xFFFFFFFFu, "card"), {0.0f, 0.0f}, {1.0f, 2.0f, 0.0f});
    struct Case {
        const char* label;
        glm::vec3 scale;
        float rotationZ;
        bool flipX;
        Rect expected;  // raster pixels: origin top-left, y down
    };
    // World (1, 2) is pixel (540 + 100, 960 - 200) = (640, 760), where the pivot stays in all
    // cases. Plain, the card rises 100 pixels from there, so its top is 660. At half height the
    // top is 760 - 50 = 710. Flipped, it reaches left from 640 to 440. Turned 90 degrees
    // counter-clockwise, its width runs up and its height runs left: x from 540 to 640, y from 560
    // to 760.
    const Case cases[] = {
        {"plain", {1, 1, 1}, 0.0f, false, {640.0f, 660.0f, 200.0f, 100.0f}},
        {"scaled", {2, 0.5f, 1}, 0.0f, false, {640.0f, 710.0f, 400.0f, 50.0f}},
        {"flipped about the pivot", {1, 1, 1}, 0.0f, true, {440.0f, 660.0f, 200.0f, 100.0f}},
        {"turned a quarter", {1, 1, 1}, 90.0f, false, {540.0f, 560.0f, 100.0f, 200.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        sprite->transform()->SetLocalScale(c.scale);
        sprite->transform()->SetEulerAngles({0.0f, 0.0f, c.rotationZ});
        sprite->flipX = c.flipX;
        runtime.Step();
        // One call after each of the four steps also shows that the recorder starts afresh with a
        // frame instead of piling calls up.
        ASSERT_EQ(recorder->calls().size(), 1u);
        const Rect bounds = recorder->calls()[0].Bounds();
        EXPECT_NEAR(bounds.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(bounds.y, c.expected.y, 1e-3f);
        EXPECT_NEAR(bounds.width, c.expected.width, 1e-3f);
        EXPECT_NEAR(bounds.height, c.expected.height, 1e-3f);
    }
}

TEST_F(RendererFixture, TintsWithTheRendererColour) {
    SpriteRenderer* sprite = MakeSprite("tinted", Solid(2, 2, 0xFFFFFFFFu, "tinted"), {0.5f, 0.5f}, {});
    sprite->color = Color{1.0f, 0.5f, 0.25f, 0.5f};
    runtime.Step();
    ASSERT_EQ(recorder->calls().size(), 1u);
    // The tint travels in the vertices, so all corners must carry the renderer's colour unchanged,
    // alpha included.
    for (const Vertex& v : recorder->calls()[0].vertices) EXPECT_EQ(v.color, sprite->color);
}

TEST(Texture, RefusesBadSizesAndSpritesOutsideTheTexture) {
    LogCapture log;
    // Six refusals, each returning null and logging one error: a zero width, 3 pixels for a 2 x 2
    // texture, a rect ending at x = 9 in a texture 8 wide, a rect of zero width, a null texture,
    // and a zero third argument.
    EXPECT_EQ(Texture::FromPixels(0, 4, {}, "empty"), nullptr);
    EXPECT_EQ(Texture::FromPixels(2, 2, {1, 2, 3}, "short"), nullptr);
    auto texture = Solid(8, 4, 0xFFFFFFFFu, "sheet");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(Sprite::Create(texture, Rect{4.0f, 0.0f, 5.0f, 4.0f}), nullptr);
    EXPECT_EQ(Sprite::Create(texture, Rect{0.0f, 0.0f, 0.0f, 4.0f}), nullptr);
    EXPECT_EQ(Sprite::Create(nullptr), nullptr);
    EXPECT_EQ(Sprite::Create(texture, {0.5f, 0.5f}, 0.0f), nullptr);
    const auto errors = log.Errors();
    ASSERT_EQ(errors.size(), 6u);
    EXPECT_NE(errors[0].find("empty"), std::string::npos);
    EXPECT_NE(errors[1].find("short"), std::string::npos);
    EXPECT_NE(errors[2].find("sheet"), std::string::npos);

    auto half = Sprite::Create(texture, Rect{4.0f, 0.0f, 4.0f, 2.0f});
    ASSERT_NE(half, nullptr);
    // The rect is divided by the texture size: x 4 / 8, width 4 / 8, height 2 / 4. The size in
    // units comes from 100 pixels per unit, so 4 x 2 pixels give 0.04 x 0.02.
    EXPECT_EQ(half->uvRect(), (Rect{0.5f, 0.0f, 0.5f, 0.5f}));
    EXPECT_EQ(half->size(), glm::vec2(0.04f, 0.02f));
}

/// Reads a pixel of a PNG as 0xRRGGBBAA.
std::uint32_t PixelOf(SDL_Surface* image, int x, int y) {
    Uint32 raw = 0;
    // Rows are pitch bytes apart, which may be more than w * 4. The fixed 4 bytes need a 32-bit
    // surface, so the caller converts to RGBA32 first; SDL_GetRGBA then sorts out the channel
    // order.
    std::memcpy(&raw, static_cast<const Uint8*>(image->pixels) + y * image->pitch + x * 4, 4);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(raw, image->format, &r, &g, &b, &a);
    return (Uint32{r} << 24) | (Uint32{g} << 16) | (Uint32{b} << 8) | a;
}

/// A screen drawable that counts what the renderer asks of it.
class CountingDrawable final : public Drawable {
public:
    // Screen drawables do not depend on a main camera, so the test below can draw one without
    // creating any.
    [[nodiscard]] DrawPass pass() const noexcept override { return DrawPass::Screen; }
    void Draw(RenderContext& /*context*/) override { ++draws; }
    void LayOut() override { ++layouts; }
    int draws = 0;
    int layouts = 0;
};

TEST(FramesNobodyKeeps, AreLaidOutButNotDrawn) {
    Runtime runtime;
    Renderer& renderer = runtime.AddModule<Renderer>(std::make_unique<NullBackend>());
    auto* counting = GameObject::Create("counting")->AddComponent<CountingDrawable>();
    runtime.StepFrames(3);
    // Nothing shows or saves a null backend's frames, so drawing is skipped while layout still
    // runs in each of the three steps.
    EXPECT_EQ(counting->draws, 0);
    EXPECT_EQ(renderer.framesDrawn(), 0);
    EXPECT_GE(counting->layouts, 3) << "what game code reads of a layout stays current";

    LogCapture log;  // a null backend has no picture to write
    // A pending request makes the next frame count as wanted: it is drawn once, and saving it then
    // logs the single error.
    renderer.RequestScreenshot("/tmp/never.png");
    runtime.Step();
    EXPECT_EQ(counting->draws, 1) << "the asked frame is drawn";
    EXPECT_EQ(renderer.framesDrawn(), 1);
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST(SoftwareBackend, ScreenshotShowsTheFrame) {
    Runtime runtime;
    auto backend = SdlBackend::CreateSoftware(1080, 1920);
    ASSERT_NE(backend, nullptr);
    Renderer& renderer = runtime.AddModule<Renderer>(std::move(backend));
    GameObject* eye = GameObject::Create("Main Camera");
    eye->tag = "MainCamera";
    Camera* camera = eye->AddComponent<Camera>();
    camera->SetOrthographicSize(9.6f);
    camera->backgroundColor = Color::FromRGBA32(0x102040FFu);
    GameObject* block = GameObject::Create("block");
    block->AddComponent<SpriteRenderer>()->sprite = Sprite::Create(Solid(200, 200, 0xE03020FFu, "block"));

    const std::string path = (std::filesystem::temp_directory_path() / "lumeko_render_shot.png").string();
    // The request must come before the step, since the picture is taken from the frame that step
    // draws.
    renderer.RequestScreenshot(path);
    runtime.Step();
    ASSERT_EQ(renderer.screenshotSaved(), std::optional<bool>(true));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // PixelOf reads 4 bytes per pixel, whereas the loaded PNG may have another layout. The
    // conversion makes a new surface, so the loaded one is freed separately.
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->w, 1080);
    EXPECT_EQ(image->h, 1920);
    EXPECT_EQ(PixelOf(image, 540, 960), 0xE03020FFu) << "the sprite covers the centre";
    EXPECT_EQ(PixelOf(image, 20, 20), 0x102040FFu) << "the background elsewhere";
    // The sprite is centred on y = 960 and reaches 100 pixels up to 860, so 855 lies just above it
    // and shows the background.
    EXPECT_EQ(PixelOf(image, 540, 860 - 5), 0x102040FFu) << "the sprite is 200 pixels high";
    SDL_FreeSurface(image);
    std::remove(path.c_str());

    LogCapture log;
    // Saving directly into a missing folder reports failure by its return value and by one error
    // naming the path.
    EXPECT_FALSE(renderer.SaveScreenshot("/nonexistent-folder/shot.png"));
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("/nonexistent-folder/shot.png"), std::string::npos);
}

TEST(WindowBackend, TheFirstFrameUploadsEveryTextureMadeBeforeItAndALaterOneOnItsFirstDraw) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 108, 192, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        auto backend = SdlBackend::CreateForWindow(window, 108, 192);
        ASSERT_NE(backend, nullptr);
        const auto kept = Solid(8, 8, 0xFF0000FFu, "kept");
        Solid(8, 8, 0x00FF00FFu, "dropped");  // gone before the first frame: nothing to upload
        // Counted after the dropped texture has died, and compared relatively because other live
        // textures would be uploaded too.
        const std::size_t live = Texture::Live().size();
        backend->BeginFrame(Color::FromRGBA32(0x000000FFu));
        EXPECT_EQ(backend->uploadedCount(), live);
        backend->EndFrame();

        const auto later = Solid(8, 8, 0x0000FFFFu, "later");
        backend->BeginFrame(Color::FromRGBA32(0x000000FFu));
        EXPECT_EQ(backend->uploadedCount(), live) << "only the first frame uploads ahead";
        const Vertex quad[] = {{{0.0f, 0.0f}, {0.0f, 0.0f}, Color::FromRGBA32(0xFFFFFFFFu)},
                               {{8.0f, 0.0f}, {1.0f, 0.0f}, Color::FromRGBA32(0xFFFFFFFFu)},
                               {{8.0f, 8.0f}, {1.0f, 1.0f}, Color::FromRGBA32(0xFFFFFFFFu)},
                               {{0.0f, 8.0f}, {0.0f, 1.0f}, Color::FromRGBA32(0xFFFFFFFFu)}};
        // Two triangles sharing the diagonal from corner 0 to corner 2 cover the 8 x 8 quad.
        const int indices[] = {0, 1, 2, 0, 2, 3};
        backend->DrawTriangles(later.get(), quad, indices);
        // Drawing with a texture that has no upload yet adds exactly one, in the middle of the
        // frame.
        EXPECT_EQ(backend->uploadedCount(), live + 1);
        backend->EndFrame();
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
