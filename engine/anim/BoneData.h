#pragma once

#include <string>

#include "engine/anim/LocalPose.h"

namespace Engine {

/// Setup pose of one bone, as loaded, relative to its parent.
struct BoneData : LocalPose {
    std::string name;
    /// Index of the parent bone in SkeletonData::bones(); -1 for a root. Parents come first.
    int parent = -1;
};

}  // namespace Engine
