/*
 * Replaces a file's content through a temporary sibling renamed over it, moves damaged files out
 * of the way and clears abandoned temporaries. Write builds its temporary names from the two
 * constants below and RemoveLeftovers recognises them by the same two, so both sides must change
 * together. The clean-up goes by name alone and cannot tell an abandoned temporary from one that a
 * running Write still needs, hence it has to come first.
 */
#include "engine/files/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <string_view>

namespace Engine {
namespace {

// Write's temporary files: the file's name, this mark, then mkostemp's six letters and digits.
constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::size_t kUniqueLength = 6;

// At least one character must stand before the mark, which also keeps the subtraction from
// wrapping. The mark and the letters take 5 + 6 = 11 characters: "a.tmp-abc123" has 12, so the
// mark is looked for at 12 - 6 - 5 = 1.
bool IsTemporaryName(const std::string& name) {
    if (name.size() <= kTemporaryMark.size() + kUniqueLength) return false;
    const std::size_t mark = name.size() - kUniqueLength - kTemporaryMark.size();
    if (name.compare(mark, kTemporaryMark.size(), kTemporaryMark) != 0) return false;
    return std::all_of(name.end() - kUniqueLength, name.end(),
                       [](unsigned char c) { return std::isalnum(c) != 0; });
}

std::error_code LastError() { return {errno, std::generic_category()}; }

// A write may take only part of the bytes, so the loop goes on from `done`; one interrupted by a
// signal is simply repeated. A result of 0 becomes an error, since retrying it could loop forever.
std::error_code WriteAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return LastError();
        if (written == 0) return std::make_error_code(std::errc::io_error);
        done += static_cast<std::size_t>(written);
    }
    // Flushed before Write renames the file, so the final name does not come to stand for content
    // that never reached the disk.
    return ::fsync(fd) == 0 ? std::error_code{} : LastError();
}

std::error_code SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return LastError();
    // The error is taken before close, which may overwrite errno.
    const std::error_code error = ::fsync(fd) == 0 ? std::error_code{} : LastError();
    ::close(fd);
    return error;
}

}  // namespace

std::error_code AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::path folder = path.parent_path();
    if (folder.empty()) folder = ".";
    std::error_code made;
    // `made` is not looked at: if the folder is still missing, mkostemp fails and reports it.
    std::filesystem::create_directories(folder, made);
    // mkostemp creates the file with O_EXCL: it never opens an existing file or follows a link.
    std::string temporary = path.string() + std::string(kTemporaryMark) + std::string(kUniqueLength, 'X');
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return LastError();
    std::error_code error = WriteAll(fd, bytes);
    // The descriptor is closed even after a failed write, and the earlier error wins over one from
    // close.
    if (::close(fd) != 0 && !error) error = LastError();
    if (!error && ::rename(temporary.c_str(), path.c_str()) != 0) error = LastError();
    if (error) {
        ::unlink(temporary.c_str());
        return error;
    }
    return SyncFolder(folder);
}

std::filesystem::path AtomicFile::SetAside(const std::filesystem::path& path, std::error_code& error) {
    for (int n = 1; n <= 1000; ++n) {
        std::filesystem::path aside = path;
        aside += n == 1 ? std::string(".damaged") : ".damaged-" + std::to_string(n);
        std::error_code ignored;
        // symlink_status does not follow links, so even a link to nothing counts as a taken name.
        if (std::filesystem::exists(std::filesystem::symlink_status(aside, ignored))) continue;
        error.clear();
        std::filesystem::rename(path, aside, error);
        return error ? std::filesystem::path() : aside;
    }
    error = std::make_error_code(std::errc::file_exists);
    return {};
}

void AtomicFile::RemoveLeftovers(const std::filesystem::path& folder) {
    // A folder that cannot be listed, or a read error part way, ends the clean-up: the leftovers
    // are only files, and the next start tries again.
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code ignored;
        if (entry->is_directory(ignored) && !entry->is_symlink(ignored)) continue;
        if (IsTemporaryName(entry->path().filename().string()))
            std::filesystem::remove(entry->path(), ignored);
    }
}

}  // namespace Engine
