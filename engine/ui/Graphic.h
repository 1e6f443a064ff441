#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/render/Color.h"
#include "engine/render/RenderContext.h"
#include "engine/ui/CanvasItem.h"

namespace Engine {

/// Base of what a canvas draws (images, texts, UI skeletons). A canvas draws the graphics below it
/// in hierarchy order (later siblings on top), while their objects are active and they are enabled.
class Graphic : public Behaviour {
public:
    Color color = Color::white();
    /// True: the pointer hits this graphic (even where it is transparent) and it stops clicks below.
    bool raycastTarget = true;

    /// Draws the graphic. The context maps the canvas's world space; item.localToWorld maps the
    /// element's local canvas units into it.
    virtual void OnDraw(RenderContext& context, const CanvasItem& item) = 0;
    /// True when a point in local units hits the graphic (default: inside its rect).
    [[nodiscard]] virtual bool Raycast(glm::vec2 localPoint, const Rect& rect) const;

    /// The colour to draw with: color, times the tint of a button's state, times the item's alpha.
    [[nodiscard]] Color DrawColor(const CanvasItem& item) const noexcept;
    /// The tint a button puts on its target graphic (runtime state, white after copying).
    void SetStateTint(Color tint) noexcept { stateTint = tint; }

protected:
    Graphic() = default;
    Graphic(const Graphic& other)
        : Behaviour(other), color(other.color), raycastTarget(other.raycastTarget) {}

private:
    Color stateTint = Color::white();
};

}  // namespace Engine
