/*
 * Writes the text to a sibling file, syncs it, and renames it over the target only once every byte
 * is written and the file closed without error. Failures come back as error codes, and the sibling
 * is then removed.
 */
#include "engine/prefs/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace Engine {
namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

/// Writes all of `text` to a new file and flushes it to the disk.
std::error_code WriteDurably(const std::filesystem::path& path, const std::string& text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return LastError();
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
        // A signal interrupted the call before it wrote anything, so the same range is tried
        // again.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            // Taken before close, which may change errno. A write of zero bytes sets no errno, so
            // it is reported as io_error.
            const std::error_code failure =
                written < 0 ? LastError() : std::make_error_code(std::errc::io_error);
            ::close(fd);
            return failure;
        }
        done += static_cast<std::size_t>(written);
    }
    if (::fsync(fd) != 0) {
        const std::error_code failure = LastError();
        ::close(fd);
        return failure;
    }
    return ::close(fd) == 0 ? std::error_code{} : LastError();
}

}  // namespace

std::error_code AtomicFile::Write(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    std::error_code error;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    // This replaces any error from making the folder: if the folder is still missing, the open
    // fails here.
    error = WriteDurably(temporary, text);
    if (!error) std::filesystem::rename(temporary, path, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
    }
    return error;
}

}  // namespace Engine
