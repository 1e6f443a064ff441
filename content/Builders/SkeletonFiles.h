#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/files/FileSource.h"

namespace Content {

/// The skeleton files of content/skeletons, each loaded once per process with the game's sprites.
/// They are content, like the tables: a broken one stops the start-up, it never plays on as an
/// invisible object.
class SkeletonFiles {
public:
    /// The names of the shipped files (`<name>.json`), listed since a phone's assets cannot be.
    static const std::vector<std::string>& ShippedNames();
    /// Loads every shipped file from `files` (at start-up: the shipped folder) for Get; the first
    /// broken one throws a SkeletonFileError naming the file and the field.
    static void LoadAll(const Engine::FileSource& files);
    /// The skeleton of `<name>.json`, loaded from the shipped folder the first time; a broken file
    /// throws a SkeletonFileError.
    static std::shared_ptr<const Engine::SkeletonData> Get(const std::string& name);
};

}  // namespace Content
