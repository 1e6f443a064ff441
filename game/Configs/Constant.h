#pragma once

namespace Configs {

/// Build indexes with which every scene is loaded or recognised.
struct Constant {
    static constexpr int MainSceneId = 0;
    static constexpr int RoadSceneId = 1;
    static constexpr int FightSceneId = 2;
};

}  // namespace Configs
