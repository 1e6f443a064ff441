#pragma once

#include "engine/core/Behaviour.h"

namespace Components::UI::Main {

/// The main menu, opened by MainController::GoToMain.
class MainPage : public Engine::Behaviour {};

}  // namespace Components::UI::Main
