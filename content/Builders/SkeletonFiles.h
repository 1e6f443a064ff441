#pragma once

#include <memory>
#include <string>

#include "engine/anim/SkeletonData.h"

namespace Content {

/// The skeleton files of content/skeletons.
class SkeletonFiles {
public:
    /// The skeleton `name`.json, loaded once per process with the game's pictures.
    static std::shared_ptr<const Engine::SkeletonData> Get(const std::string& name);
};

}  // namespace Content
