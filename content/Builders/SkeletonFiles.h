#pragma once

#include <memory>
#include <string>

#include "engine/anim/SkeletonData.h"

namespace Content {

/// The skeleton files of content/skeletons, each loaded once per process with the game's sprites.
class SkeletonFiles {
public:
    /// The skeleton of `<name>.json`; null (after the loader's error line) when it cannot be read.
    static std::shared_ptr<const Engine::SkeletonData> Get(const std::string& name);
};

}  // namespace Content
