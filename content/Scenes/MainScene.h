#pragma once

#include "content/Configs/ConfigLoader.h"
#include "content/Templates/Templates.h"

namespace Content {

/// Scene 0: the root object with its services, the canvas and the camera.
class MainScene {
public:
    static void Build(const Templates& templates, const ConfigTables& tables);
};

}  // namespace Content
