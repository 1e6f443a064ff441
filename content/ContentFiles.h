#pragma once

#include <string_view>

#include "engine/files/FileSource.h"

namespace Content {

/// The folders of the files shipped with the game: the source tree's content/ on the desktop, the
/// package's assets on a phone.
class ContentFiles {
public:
    /// The files of one content folder ("config", "skeletons").
    [[nodiscard]] static Engine::FileSource Folder(std::string_view folder);
};

}  // namespace Content
