/*
 * Builds a world canvas holding a back image and, as its child, a fill image whose fill amount can
 * then be changed to show health.
 */
#include "content/Builders/HealthBar.h"

#include "content/Builders/UiFactory.h"

namespace Content {
namespace {

/// Health bars lie under the HUD's canvas.
constexpr int kBarCanvasOrder = -10;

}  // namespace

Engine::Image* HealthBar::Build(Engine::Transform* parent, glm::vec3 at, glm::vec2 size,
                                const std::string& back, const std::string& fill,
                                const std::string& fillName) {
    Engine::Canvas* canvas =
        UiFactory::CreateCanvas("HpCanvas", Engine::CanvasMode::World, kBarCanvasOrder, parent);
    canvas->referenceResolution = size;
    canvas->transform()->SetLocalPosition(at);
    // Makes 100 canvas units one world unit, so a `size` of 120 x 16 shows as 1.2 x 0.16 under an
    // unscaled parent.
    canvas->transform()->SetLocalScale(glm::vec3(0.01f));
    Engine::Image* bar = UiFactory::Picture(canvas->transform(), "HpBar", back, Place::Fill());
    Engine::Image* filled = UiFactory::Picture(bar->transform(), fillName, fill, Place::Fill());
    filled->type = Engine::ImageType::Filled;
    filled->fillMethod = Engine::FillMethod::Horizontal;
    filled->fillOrigin = 0;
    // Neither image is a pointer target, so a bar doesn't take presses meant for what lies under
    // it.
    bar->raycastTarget = false;
    filled->raycastTarget = false;
    return bar;
}

}  // namespace Content
