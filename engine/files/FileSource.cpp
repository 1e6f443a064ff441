#include "engine/files/FileSource.h"

#include <SDL.h>

#include <system_error>

namespace Engine {
namespace {

/// Reads all of `stream` and closes it; false when it ends before the size it gave. (No SDL error
/// calls here: their thread storage is never freed on threads that SDL did not start.)
bool ReadAll(SDL_RWops* stream, std::string& bytes) {
    const Sint64 size = SDL_RWsize(stream);
    if (size > 0) bytes.reserve(static_cast<std::size_t>(size));
    char chunk[64 * 1024];
    for (;;) {
        const std::size_t got = SDL_RWread(stream, chunk, 1, sizeof chunk);
        if (got == 0) break;
        bytes.append(chunk, got);
    }
    SDL_RWclose(stream);
    return size < 0 || bytes.size() == static_cast<std::size_t>(size);
}

}  // namespace

FileSource FileSource::Folder(std::filesystem::path path) {
    FileSource source;
    source.folder = std::move(path);
    return source;
}

FileSource FileSource::Shipped(std::string_view shippedFolder) {
#ifdef __ANDROID__
    // SDL reads relative paths from the package's assets, where the build copies content/.
    return Folder(std::filesystem::path(shippedFolder));
#else
    return Folder(std::filesystem::path(LUMEKO_SHIPPED_DIR) / shippedFolder);
#endif
}

FileSource FileSource::Memory(std::map<std::string, std::string, std::less<>> files) {
    FileSource source;
    source.memory = std::make_shared<const std::map<std::string, std::string, std::less<>>>(std::move(files));
    return source;
}

std::string FileSource::PathOf(std::string_view name) const {
    if (memory || folder.empty()) return std::string(name);
    return (folder / name).string();
}

FileSource::Result FileSource::Read(std::string_view name) const {
    const std::string path = PathOf(name);
    Result result;
    SDL_RWops* stream = nullptr;
    if (memory) {
        const auto found = memory->find(name);
        if (found == memory->end()) {
            result.error = path + ": no such file";
            return result;
        }
        // SDL refuses a stream over no bytes; an empty file reads as empty.
        if (found->second.empty()) {
            result.status = Status::Read;
            return result;
        }
        stream = SDL_RWFromConstMem(found->second.data(), static_cast<int>(found->second.size()));
    } else {
        std::error_code ignored;
        if (std::filesystem::is_directory(path, ignored)) {
            result.status = Status::Unreadable;
            result.error = path + ": is a folder, not a file";
            return result;
        }
#ifndef __ANDROID__
        // Asked first, so that a missing file (an expected case) makes SDL set no error.
        if (!std::filesystem::exists(path, ignored)) {
            result.error = path + ": no such file";
            return result;
        }
#endif
        stream = SDL_RWFromFile(path.c_str(), "rb");
        if (!stream) {
            // On Android an asset is no file on the disk; a failed open of a path that does not
            // exist is a missing file there and here.
            const bool exists = std::filesystem::exists(path, ignored);
            result.status = exists ? Status::Unreadable : Status::Missing;
            result.error = path + (exists ? ": cannot be opened (" + std::string(SDL_GetError()) + ")"
                                          : ": no such file");
            return result;
        }
    }
    if (!stream || !ReadAll(stream, result.bytes)) {
        result.status = Status::Unreadable;
        result.error = path + ": cannot be read";
        result.bytes.clear();
        return result;
    }
    result.status = Status::Read;
    return result;
}

}  // namespace Engine
