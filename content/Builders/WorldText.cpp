/*
 * Hands the sibling Text to its own OnDraw with a transform and scale made for the world instead
 * of a canvas.
 */
#include "content/Builders/WorldText.h"

#include "engine/render/Camera.h"
#include "engine/ui/Text.h"

namespace Content {
namespace {
constexpr float kTextUnitsPerWorldUnit = 100.0f;
}

void WorldText::Draw(Engine::RenderContext& context) {
    auto* label = GetComponent<Engine::Text>();
    const Engine::Camera* eye = Engine::Camera::main();
    if (!label || !label->isActiveAndEnabled() || !eye) return;
    glm::mat3 textToLocal(1.0f);
    textToLocal[0][0] = textToLocal[1][1] = 1.0f / kTextUnitsPerWorldUnit;
    Engine::CanvasItem item;
    item.graphic = label;
    // The right factor applies first: text 50 units wide shrinks to 0.5, then takes the object's
    // scale, rotation and position.
    item.localToWorld = Engine::RenderContext::ToAffine2D(transform()->localToWorldMatrix()) * textToLocal;
    item.canvasScale = eye->pixelsPerUnit() / kTextUnitsPerWorldUnit;
    label->OnDraw(context, item);
}

}  // namespace Content
