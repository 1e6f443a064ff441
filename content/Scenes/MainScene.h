#pragma once

#include "content/Configs/ConfigLoader.h"
#include "content/Templates/Templates.h"

namespace Content {

/// Scene 0: the root object with its services, the canvas and the camera; its sounds are the
/// clips made at `sampleRate`, the audio output's rate.
class MainScene {
public:
    static void Build(const Templates& templates, const ConfigTables& tables, int sampleRate);
};

}  // namespace Content
