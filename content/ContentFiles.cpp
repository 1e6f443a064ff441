#include "content/ContentFiles.h"

#include <filesystem>

namespace Content {

Engine::FileSource ContentFiles::Folder(std::string_view folder) {
#ifdef __ANDROID__
    // SDL reads relative paths from the package's assets, where the build copies content/.
    return Engine::FileSource::Folder(std::filesystem::path(folder));
#else
    return Engine::FileSource::Folder(std::filesystem::path(LUMEKO_CONTENT_DIR) / folder);
#endif
}

}  // namespace Content
