#pragma once

#include "engine/core/Behaviour.h"

namespace Components::UI::SpiritShop {

/// The spirit shop's upgrade entry; it has no behaviour of its own.
class UpgradeItem : public Engine::Behaviour {};

}  // namespace Components::UI::SpiritShop
