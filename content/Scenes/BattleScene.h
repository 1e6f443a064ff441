#pragma once

namespace Content {

/// Scene 2 as a shell: the camera, the battle ground with the two towns, and the camera-mode
/// "Canvas" with the HUD.
class BattleScene {
public:
    static void Build();
};

}  // namespace Content
