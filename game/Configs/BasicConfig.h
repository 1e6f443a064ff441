#pragma once

namespace Configs {

/// The one row of basic settings.
struct BasicConfig {
    /// Speed of the vehicle on the road and of the car that drives off in the main menu (units/s).
    float carSpeed = 0.0f;
};

}  // namespace Configs
