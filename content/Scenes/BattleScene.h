#pragma once

namespace Content {

struct BattleTemplates;

/// Scene 2: the battle ground with the two towns and the turret, the containers of followers and
/// bullets, the battle manager, and the camera-mode "Canvas" with the HUD and the touch blocker of
/// the camera intro.
class BattleScene {
public:
    static void Build(const BattleTemplates& templates);
};

}  // namespace Content
