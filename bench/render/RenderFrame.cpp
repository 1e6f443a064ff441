// Frame cost of drawing with the software backend at 1080 x 1920 (the headless screenshot path),
// against the 16.7 ms budget of 60 fps.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace Engine;

namespace {

constexpr int kSprites = 500;
constexpr int kLabels = 100;

/// A 64 x 64 disc: a follower-sized picture with soft edges, so blending is exercised.
std::shared_ptr<const Texture> Disc() {
    std::vector<std::uint32_t> pixels(64 * 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const float dx = static_cast<float>(x) - 31.5f, dy = static_cast<float>(y) - 31.5f;
            const bool inside = dx * dx + dy * dy < 31.0f * 31.0f;
            pixels[static_cast<std::size_t>(y * 64 + x)] = inside ? 0xD04030FFu : 0x00000000u;
        }
    return Texture::FromPixels(64, 64, std::move(pixels), "disc");
}

/// A scene of `sprites` sprites (some turned and scaled) and kLabels text labels on an overlay canvas.
struct Scene {
    Runtime runtime;
    std::vector<Text*> labels;

    explicit Scene(int sprites = kSprites) {
        Screen::SetResolution(1080, 1920);
        runtime.AddModule<Renderer>(SdlBackend::CreateSoftware(1080, 1920));
        GameObject* eye = GameObject::Create("Main Camera");
        eye->tag = "MainCamera";
        eye->AddComponent<Camera>()->SetOrthographicSize(9.6f);
        const auto sprite = Sprite::Create(Disc());
        for (int i = 0; i < sprites; ++i) {
            GameObject* object = GameObject::Create("follower");
            object->transform()->SetPosition({Random::Range(-5.0f, 5.0f), Random::Range(-9.0f, 9.0f), 0.0f});
            object->transform()->SetEulerAngles(
                {0.0f, 0.0f, i % 3 == 0 ? Random::Range(0.0f, 360.0f) : 0.0f});
            auto* renderer = object->AddComponent<SpriteRenderer>();
            renderer->sprite = sprite;
            renderer->sortingOrder = i % 7;
        }
        auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
        for (int i = 0; i < kLabels; ++i) {
            auto* layout = GameObject::Create("label", canvas->transform())->AddComponent<RectTransform>();
            layout->sizeDelta = {240.0f, 60.0f};
            layout->SetAnchoredPosition(
                {static_cast<float>(i % 4) * 250.0f - 375.0f, static_cast<float>(i / 4) * 70.0f - 850.0f});
            Text* text = layout->gameObject()->AddComponent<Text>();
            text->text = "精魄 " + std::to_string(i * 37);
            text->fontSize = 40;
            text->outlineWidth = i % 5 == 0 ? 3.0f : 0.0f;
            labels.push_back(text);
        }
        runtime.Step();  // rasterise once
    }
};

void BM_SoftwareFrame500SpritesAnd100Labels(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) scene.runtime.Step();
}
BENCHMARK(BM_SoftwareFrame500SpritesAnd100Labels)->Unit(benchmark::kMillisecond);

// Every label changes each frame (counters such as mileage): the cost of rasterising text, with the
// sprites or (0) alone, against the 2 ms aimed at.
void BM_SoftwareFrameWith100ChangingLabels(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (Text* label : scene.labels) label->text = std::to_string(frame) + ".00km";
        scene.runtime.Step();
    }
}
BENCHMARK(BM_SoftwareFrameWith100ChangingLabels)->Arg(kSprites)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
