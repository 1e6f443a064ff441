#pragma once

#include "engine/core/Behaviour.h"

namespace Components::UI::Main {

/// The head-up display of the road and battle scenes.
class GameUI : public Engine::Behaviour {};

}  // namespace Components::UI::Main
