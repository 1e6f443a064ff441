#pragma once

#include "content/Templates/RoadTemplates.h"

namespace Content {

/// Scene 1: the road manager, the vehicle, the camera with the night sky, the lead-in road, and the
/// camera-mode "Canvas" with the HUD and the lane button.
class RoadScene {
public:
    static void Build(const RoadTemplates& templates);
};

}  // namespace Content
