#pragma once

#include "engine/core/Behaviour.h"

namespace Components::UI::SpiritShop {

/// The spirit shop window: it gives the template its type and shows what the template holds.
class SpiritShop : public Engine::Behaviour {};

}  // namespace Components::UI::SpiritShop
