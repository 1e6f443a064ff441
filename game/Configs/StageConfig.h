#pragma once

namespace Configs {

/// One stage: its number and how many roads and battles it has.
struct StageConfig {
    int part = 0;
    int roadCount = 0;
    int fightCount = 0;
};

}  // namespace Configs
