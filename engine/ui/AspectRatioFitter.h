#pragma once

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

/// Which side of the rect the fitter derives from the other.
enum class AspectMode {
    /// The width comes from the anchors and sizeDelta; the height follows from the ratio.
    WidthControlsHeight,
    /// The rect grows to cover its parent's rect with the ratio kept (cut at the longer side), the
    /// way a backdrop fills any screen shape without stretching.
    EnvelopeParent,
};

/// Keeps its object's RectTransform at a width-to-height ratio, applied by the canvas whenever it
/// lays out, so a picture keeps its shape on every screen (a round moon stays round).
class AspectRatioFitter final : public Component {
public:
    AspectMode aspectMode = AspectMode::EnvelopeParent;
    /// Width over height; 0 or less leaves the rect alone.
    float aspectRatio = 1.0f;

    /// Sets the RectTransform's sizeDelta for the parent frame (before it is placed in it).
    void Fit(const RectTransform::ParentFrame& parent) const;
};

}  // namespace Engine
