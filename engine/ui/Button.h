#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

/// A clickable control: each completed click calls the onClick listeners in the order added.
class Button final : public Selectable {
public:
    /// Click listeners; added in code, so clones start with none.
    Event<> onClick{"onClick handler"};

protected:
    void OnPointerClick() override { onClick.InvokeFrom(name()); }
};

}  // namespace Engine
