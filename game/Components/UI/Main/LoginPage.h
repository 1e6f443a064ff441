#pragma once

#include "engine/core/Behaviour.h"

namespace Components::UI::Main {

/// The login page placed under the main scene's canvas at every load of the main scene.
class LoginPage : public Engine::Behaviour {};

}  // namespace Components::UI::Main
