#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {

/// Settings that apply to its object and everything below it on a canvas while enabled.
class CanvasGroup final : public Behaviour {
public:
    /// Multiplies the alpha of every graphic below (0..1).
    float alpha = 1.0f;
    /// False makes every button below refuse clicks.
    bool interactable = true;
    /// False makes every graphic below transparent to the pointer.
    bool blocksRaycasts = true;
};

}  // namespace Engine
