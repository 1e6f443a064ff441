/*
 * Reads whole files under a size cap, from memory, from disk or, on Android, from the package's
 * assets. Read picks the place: a memory map wins, then a relative path on Android goes to the
 * assets, and everything else goes to disk. Each way ends in one of the small result builders at
 * the top, so a result carries either the bytes or an error line, and a partly read file is
 * dropped rather than returned.
 */
#include "engine/files/FileSource.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#ifdef __ANDROID__
#include <SDL.h>
#endif

#include "engine/core/Quoted.h"

namespace Engine {
namespace {

using Status = FileSource::Status;

FileSource::Result Refused(Status status, const std::string& path, const std::string& problem) {
    FileSource::Result result;
    result.status = status;
    result.error = Escaped(path) + ": " + problem;
    return result;
}

FileSource::Result TooLarge(const std::string& path, std::size_t maxBytes) {
    return Refused(Status::Unreadable, path,
                   "is larger than " + std::to_string(maxBytes) + " bytes, the most such a file may hold");
}

FileSource::Result Whole(std::string bytes) {
    FileSource::Result result;
    result.status = Status::Read;
    result.bytes = std::move(bytes);
    return result;
}

const char* KindOf(mode_t mode) {
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "no regular file";
}

/// Reads the regular file `fd` (closed by the caller), stopping once it holds more than the cap.
FileSource::Result ReadOpen(int fd, const std::string& path, std::size_t maxBytes) {
    // The checks use the open descriptor, not the path, so they describe the very file that is
    // read below even if the path is given to another file meanwhile.
    struct stat info {};
    if (::fstat(fd, &info) != 0) return Refused(Status::Unreadable, path, "cannot be read");
    if (S_ISDIR(info.st_mode)) return Refused(Status::Unreadable, path, "is a folder, not a file");
    if (!S_ISREG(info.st_mode))
        return Refused(Status::Unreadable, path, std::string("is ") + KindOf(info.st_mode) + ", not a file");
    // Refusing here, before the reserve, keeps the memory asked for up front within the cap.
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return TooLarge(path, maxBytes);
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char chunk[16 * 1024];
    for (;;) {
        // The loop runs to the end of the file instead of trusting st_size, as the file may have
        // changed since fstat. With a cap of 100 bytes, a file of exactly 100 passes and the 101st
        // byte refuses it; the buffer overshoots the cap by one chunk at most.
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return Refused(Status::Unreadable, path, "cannot be read");
        if (got == 0) break;
        bytes.append(chunk, static_cast<std::size_t>(got));
        // A file that grows while it is read.
        if (bytes.size() > maxBytes) return TooLarge(path, maxBytes);
    }
    return Whole(std::move(bytes));
}

FileSource::Result ReadFromDisk(const std::string& path, std::size_t maxBytes) {
    // O_NONBLOCK: a FIFO opens at once instead of waiting for a writer; fstat then refuses it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // ENOTDIR means that a part of the path before the last is no folder, as in "a.txt/b"
        // where "a.txt" is a file, so nothing can exist there and the file counts as missing.
        if (errno == ENOENT || errno == ENOTDIR) return Refused(Status::Missing, path, "no such file");
        return Refused(Status::Unreadable, path,
                       "cannot be opened (" + std::string(std::strerror(errno)) + ")");
    }
    FileSource::Result result = ReadOpen(fd, path, maxBytes);
    ::close(fd);
    return result;
}

#ifdef __ANDROID__
/// A file of the package's assets, which are regular files by construction. (No SDL error calls
/// here: their thread storage is never freed on threads that SDL did not start.)
FileSource::Result ReadAsset(const std::string& path, std::size_t maxBytes) {
    // A stream that does not open is reported as missing whatever the cause, unlike on disk, where
    // errno tells the cases apart.
    SDL_RWops* stream = SDL_RWFromFile(path.c_str(), "rb");
    if (!stream) return Refused(Status::Missing, path, "no such file");
    std::string bytes;
    char chunk[16 * 1024];
    for (;;) {
        const std::size_t got = SDL_RWread(stream, chunk, 1, sizeof chunk);
        if (got == 0) break;
        bytes.append(chunk, got);
        if (bytes.size() > maxBytes) {
            // Each way out after the open has to close the stream, this early return included.
            SDL_RWclose(stream);
            return TooLarge(path, maxBytes);
        }
    }
    SDL_RWclose(stream);
    return Whole(std::move(bytes));
}
#endif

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
    // LUMEKO_SHIPPED_DIR has to come from the build as a path; the shipped folder is joined below
    // it.
    return Folder(std::filesystem::path(LUMEKO_SHIPPED_DIR) / shippedFolder);
#endif
}

FileSource FileSource::Memory(std::map<std::string, std::string, std::less<>> files) {
    FileSource source;
    // Copies of the source share this one map, which is const and so cannot change under any of
    // them. An empty map still gives a non-null pointer, so such a source stays in memory mode and
    // finds every name missing instead of turning to the disk.
    source.memory = std::make_shared<const std::map<std::string, std::string, std::less<>>>(std::move(files));
    return source;
}

std::string FileSource::PathOf(std::string_view name) const {
    // Names in memory are plain keys and are not joined to a folder; with a folder "content", the
    // name "a.json" becomes "content/a.json".
    if (memory || folder.empty()) return std::string(name);
    return (folder / name).string();
}

FileSource::Result FileSource::Read(std::string_view name, std::size_t maxBytes) const {
    const std::string path = PathOf(name);
    if (memory) {
        // The map's std::less<> lets find take the string_view itself, without a temporary string.
        const auto found = memory->find(name);
        if (found == memory->end()) return Refused(Status::Missing, path, "no such file");
        if (found->second.size() > maxBytes) return TooLarge(path, maxBytes);
        // Hands out a copy, so the shared map keeps its bytes for later reads.
        return Whole(found->second);
    }
#ifdef __ANDROID__
    if (std::filesystem::path(path).is_relative()) return ReadAsset(path, maxBytes);
#endif
    return ReadFromDisk(path, maxBytes);
}

}  // namespace Engine
