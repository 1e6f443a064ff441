/*
 * Saves painted pixels as raw files and reads them back in later runs. Both Load and Store first
 * ask folder(), which settles the directory once per process, and do nothing when it is empty or
 * the name is not Storable. An entry is two ints, width and height, followed by the packed pixels
 * in native byte order; Load checks the sizes before handing a picture over.
 */
#include "content/Art/PictureCache.h"

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>

#include "engine/core/Debug.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/FileSource.h"

namespace Content::Art {
namespace {

namespace fs = std::filesystem;

/// Catalogue names are plain words; anything that could leave the folder is not cached.
bool Storable(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name.front() != '.';
}

}  // namespace

const fs::path& PictureCache::folder() {
    // Worked out on the first call and kept, so changing the environment variable later has no
    // effect.
    static const fs::path own = []() -> fs::path {
        const char* root = std::getenv("LUMEKO_PICTURE_CACHE");
        if (!root || !*root) return {};
        std::error_code error;
        const fs::path exe = fs::read_symlink("/proc/self/exe", error);
        struct stat info {};
        if (error || stat(exe.c_str(), &info) != 0) return {};
        // Nanoseconds are part of the key, so two builds of equal size within one second can still
        // get different folders.
        const std::size_t key = std::hash<std::string>{}(exe.string() + '|' + std::to_string(info.st_size) +
                                                         '|' + std::to_string(info.st_mtim.tv_sec) + '.' +
                                                         std::to_string(info.st_mtim.tv_nsec));
        const std::string prefix = exe.filename().string() + '-';
        const fs::path mine = fs::path(root) / (prefix + std::to_string(key));
        // Folders of older builds of this executable are of no more use.
        for (const auto& entry : fs::directory_iterator(root, error))
            if (entry.path() != mine && entry.path().filename().string().starts_with(prefix))
                fs::remove_all(entry.path(), error);
        // A success here clears an error left by the clean-up loop, so failing to delete an old
        // folder does not turn the cache off.
        fs::create_directories(mine, error);
        return error ? fs::path() : mine;
    }();
    return own;
}

std::optional<PictureCache::Picture> PictureCache::Load(const std::string& name) {
    if (folder().empty() || !Storable(name)) return std::nullopt;
    const Engine::FileSource::Result file = Engine::FileSource::Folder(folder()).Read(name, kMaxFileBytes);
    if (file.status == Engine::FileSource::Status::Unreadable)
        Engine::Debug::LogError("Picture cache: " + file.error + "; painting the picture again");
    constexpr std::size_t header = 2 * sizeof(int);
    if (file.status != Engine::FileSource::Status::Read || file.bytes.size() < header) return std::nullopt;
    Picture picture;
    std::memcpy(&picture.width, file.bytes.data(), sizeof(int));
    std::memcpy(&picture.height, file.bytes.data() + sizeof(int), sizeof(int));
    if (picture.width <= 0 || picture.height <= 0 || picture.width > 16384 || picture.height > 16384)
        return std::nullopt;
    const std::size_t pixels =
        static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height);
    // The size must match exactly, and is checked before the resize, so a damaged header cannot
    // ask for a huge buffer. A 44 x 44 picture with 4-byte ints takes 8 + 1936 * 4 = 7752 bytes.
    if (file.bytes.size() != header + pixels * sizeof(std::uint32_t)) return std::nullopt;
    picture.rgba.resize(pixels);
    std::memcpy(picture.rgba.data(), file.bytes.data() + header, pixels * sizeof(std::uint32_t));
    return picture;
}

void PictureCache::Store(const std::string& name, const Picture& picture) {
    if (folder().empty() || !Storable(name)) return;
    // rgba must hold width * height pixels, or Load will reject the entry.
    std::string bytes(2 * sizeof(int) + picture.rgba.size() * sizeof(std::uint32_t), '\0');
    std::memcpy(bytes.data(), &picture.width, sizeof(int));
    std::memcpy(bytes.data() + sizeof(int), &picture.height, sizeof(int));
    std::memcpy(bytes.data() + 2 * sizeof(int), picture.rgba.data(),
                picture.rgba.size() * sizeof(std::uint32_t));
    (void)Engine::AtomicFile::Write(folder() / name, bytes);
}

}  // namespace Content::Art
