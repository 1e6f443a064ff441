#include "content/Art/PictureCache.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

namespace Content::Art {
namespace {

namespace fs = std::filesystem;

/// This executable's folder in the cache, made on first use; empty when there is no cache.
const fs::path& Folder() {
    static const fs::path folder = []() -> fs::path {
        const char* root = std::getenv("LUMEKO_PICTURE_CACHE");
        if (!root || !*root) return {};
        std::error_code error;
        const fs::path exe = fs::read_symlink("/proc/self/exe", error);
        struct stat info {};
        if (error || stat(exe.c_str(), &info) != 0) return {};
        const std::size_t key = std::hash<std::string>{}(exe.string() + '|' + std::to_string(info.st_size) +
                                                         '|' + std::to_string(info.st_mtim.tv_sec) + '.' +
                                                         std::to_string(info.st_mtim.tv_nsec));
        const std::string prefix = exe.filename().string() + '-';
        const fs::path own = fs::path(root) / (prefix + std::to_string(key));
        // Folders of older builds of this executable are of no more use.
        for (const auto& entry : fs::directory_iterator(root, error))
            if (entry.path() != own && entry.path().filename().string().starts_with(prefix))
                fs::remove_all(entry.path(), error);
        fs::create_directories(own, error);
        return error ? fs::path() : own;
    }();
    return folder;
}

/// Catalogue names are plain words; anything that could leave the folder is not cached.
bool Storable(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name.front() != '.';
}

}  // namespace

std::optional<PictureCache::Picture> PictureCache::Load(const std::string& name) {
    if (Folder().empty() || !Storable(name)) return std::nullopt;
    std::ifstream in(Folder() / name, std::ios::binary);
    Picture picture;
    if (!in.read(reinterpret_cast<char*>(&picture.width), sizeof(int)) ||
        !in.read(reinterpret_cast<char*>(&picture.height), sizeof(int)) || picture.width <= 0 ||
        picture.height <= 0 || picture.width > 16384 || picture.height > 16384)
        return std::nullopt;
    picture.rgba.resize(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height));
    const auto bytes = static_cast<std::streamsize>(picture.rgba.size() * sizeof(std::uint32_t));
    if (!in.read(reinterpret_cast<char*>(picture.rgba.data()), bytes) || in.peek() != EOF)
        return std::nullopt;
    return picture;
}

void PictureCache::Store(const std::string& name, const Picture& picture) {
    if (Folder().empty() || !Storable(name)) return;
    // Written aside and renamed into place, so a process reading at the same time sees all or nothing.
    const fs::path final = Folder() / name;
    const fs::path partial = Folder() / (name + '.' + std::to_string(getpid()));
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&picture.width), sizeof(int));
        out.write(reinterpret_cast<const char*>(&picture.height), sizeof(int));
        out.write(reinterpret_cast<const char*>(picture.rgba.data()),
                  static_cast<std::streamsize>(picture.rgba.size() * sizeof(std::uint32_t)));
        if (!out) {
            out.close();
            std::error_code error;
            fs::remove(partial, error);
            return;
        }
    }
    std::error_code error;
    fs::rename(partial, final, error);
    if (error) fs::remove(partial, error);
}

}  // namespace Content::Art
