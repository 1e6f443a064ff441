// Every reader of the game's files, each handed what is not a file of its kind: a FIFO (the open
// must not wait for a writer), /dev/zero (endless), a folder, and a good file of its kind padded to
// one byte past the cap of its kind. Each names the file in one line and goes on as with a file it
// cannot read, leaving the thing where it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "content/Art/PictureCache.h"
#include "content/Configs/ConfigError.h"
#include "content/Configs/ConfigLoader.h"
#include "content/Configs/SettingsReader.h"
#include "engine/anim/SkeletonData.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Font.h"
#include "services/Store/KeptAccountFile.h"
#include "tests/support/LogCapture.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

enum class Planted { Fifo, DevZero, Folder, OverCap };

const char* NameOf(Planted planted) {
    switch (planted) {
        case Planted::Fifo:
            return "a FIFO";
        case Planted::DevZero:
            return "a link to /dev/zero";
        case Planted::Folder:
            return "a folder";
        case Planted::OverCap:
            return "a file past the cap";
    }
    return "";
}

/// Puts `planted` at `path`; the file past the cap is `good` padded (JSON with spaces, else zeros).
void Plant(Planted planted, const fs::path& path, std::size_t maxBytes, const std::string& good) {
    switch (planted) {
        case Planted::Fifo:
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
            break;
        case Planted::DevZero:
            fs::create_symlink("/dev/zero", path);
            break;
        case Planted::Folder:
            fs::create_directory(path);
            break;
        case Planted::OverCap: {
            std::ofstream out(path, std::ios::binary);
            out << good;
            if (good.starts_with('{')) out << std::string(maxBytes + 1 - good.size(), ' ');
            out.close();
            fs::resize_file(path, maxBytes + 1);  // sparse zeros for the others: no disk used
            break;
        }
    }
}

/// What the planted thing is now, to see that the reader left it where it was.
std::string Shape(const fs::path& path) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    if (error) return "gone";
    if (fs::is_symlink(status)) return "link to " + fs::read_symlink(path).string();
    if (fs::is_regular_file(status)) return "file of " + std::to_string(fs::file_size(path)) + " bytes";
    return std::to_string(static_cast<int>(status.type()));
}

struct Reader {
    const char* kind;
    std::size_t maxBytes;
    /// A file of this kind that reads well.
    std::string good;
    /// The file of this kind in `folder`, with what it is read beside put in place.
    std::function<fs::path(const fs::path& folder)> prepare;
    /// Reads it as the game does; gives the lines written (for a refusal that stops the start-up,
    /// its message) after checking the reader's own handling.
    std::function<std::vector<std::string>(const fs::path& folder, const LogCapture& log)> read;
};

/// The shipped tables and settings, copied to `folder`; `name` is left for the planted thing.
fs::path ShippedConfigBut(const fs::path& folder, const std::string& name) {
    const fs::path shipped = fs::path(LUMEKO_CONTENT_DIR) / "config";
    for (const auto& entry : fs::directory_iterator(shipped))
        if (entry.path().filename() != name) fs::copy_file(entry.path(), folder / entry.path().filename());
    return folder / name;
}

std::vector<std::string> StartUpRefusal(const fs::path& folder, const LogCapture& log) {
    try {
        (void)Content::ConfigLoader::Load(FileSource::Folder(folder), nullptr);
    } catch (const Content::ConfigError& error) {
        std::vector<std::string> lines = log.Errors();
        lines.emplace_back(error.what());
        return lines;
    }
    ADD_FAILURE() << "the tables load";
    return log.Errors();
}

std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string GoodPicture() {
    std::string bytes(2 * sizeof(int) + sizeof(std::uint32_t), '\0');
    bytes[0] = 1;
    bytes[sizeof(int)] = 1;
    return bytes;
}

std::vector<Reader> Readers() {
    const fs::path config = fs::path(LUMEKO_CONTENT_DIR) / "config";
    return {
        {"table", Content::ConfigLoader::kMaxTableBytes, Contents(config / "FollowerConfigs.json"),
         [](const fs::path& folder) { return ShippedConfigBut(folder, "FollowerConfigs.json"); },
         StartUpRefusal},
        {"settings", Content::SettingsReader::kMaxFileBytes, Contents(config / "Settings.json"),
         [](const fs::path& folder) { return ShippedConfigBut(folder, "Settings.json"); }, StartUpRefusal},
        {"prefs", PlayerPrefs::kMaxFileBytes, R"({"Agree": 3})",
         [](const fs::path& folder) { return folder / PlayerPrefs::kFileName; },
         [](const fs::path& folder, const LogCapture& log) {
             PlayerPrefs::SetFolder(folder);
             EXPECT_EQ(PlayerPrefs::GetInt("Agree", 7), 7);
             PlayerPrefs::SetInt("Agree", 1);  // kept for this run; the file is not replaced
             EXPECT_EQ(PlayerPrefs::GetInt("Agree"), 1);
             PlayerPrefs::SetFolder({});
             return log.Errors();
         }},
        {"account", Services::Store::KeptAccountFile::kMaxFileBytes, R"({"unionId": "kept"})",
         [](const fs::path& folder) { return folder / Services::Store::KeptAccountFile::kFileName; },
         [](const fs::path& folder, const LogCapture& log) {
             // The account's folder is the preferences' one; this test leaves no prefs file there.
             PlayerPrefs::SetFolder(folder);
             EXPECT_FALSE(Services::Store::KeptAccountFile::Read().has_value());
             Services::Store::KeptAccountFile::Write({"0123456789abcdef0123456789abcdef"});
             Services::Store::KeptAccountFile::Remove();
             PlayerPrefs::SetFolder({});
             return log.Errors();
         }},
        {"skeleton", SkeletonData::kMaxFileBytes,
         Contents(fs::path(LUMEKO_CONTENT_DIR) / "skeletons/Turret.json"),
         [](const fs::path& folder) { return folder / "Turret.json"; },
         [](const fs::path& folder, const LogCapture& log) {
             EXPECT_EQ(SkeletonData::Load(FileSource::Folder(folder), "Turret.json"), nullptr);
             return log.Errors();
         }},
        {"font", Font::kMaxFileBytes, Contents(Font::kDefaultPath),
         [](const fs::path& folder) { return folder / "ui.ttf"; },
         [](const fs::path& folder, const LogCapture& log) {
             Font::SetPath((folder / "ui.ttf").string());
             (void)Font::LayOut("字", 20);  // in the default font, if there is one
             Font::SetPath({});
             std::vector<std::string> lines = log.Errors();
             // Without the default font its own line follows; only the first is about this file.
             if (lines.size() == 2 && lines[1].find(Font::kDefaultPath) != std::string::npos)
                 lines.pop_back();
             return lines;
         }},
        {"picture cache", Content::Art::PictureCache::kMaxFileBytes, GoodPicture(),
         [](const fs::path&) {
             return Content::Art::PictureCache::folder() / ("special-" + std::to_string(::getpid()));
         },
         [](const fs::path&, const LogCapture& log) {
             EXPECT_FALSE(
                 Content::Art::PictureCache::Load("special-" + std::to_string(::getpid())).has_value());
             return log.Errors();
         }},
    };
}

TEST(SpecialFiles, EveryReaderNamesWhatIsNoFileOfItsKindAndLeavesIt) {
    const bool cacheOn = !Content::Art::PictureCache::folder().empty();
    for (const Reader& reader : Readers()) {
        if (std::string(reader.kind) == "picture cache" && !cacheOn) continue;  // LUMEKO_PICTURE_CACHE unset
        for (Planted planted : {Planted::Fifo, Planted::DevZero, Planted::Folder, Planted::OverCap}) {
            SCOPED_TRACE(std::string(reader.kind) + " as " + NameOf(planted));
            std::string pattern = (fs::temp_directory_path() / "lumeko-special-XXXXXX").string();
            ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
            const fs::path folder = pattern;
            const fs::path file = reader.prepare(folder);
            Plant(planted, file, reader.maxBytes, reader.good);
            const std::string before = Shape(file);
            std::vector<std::string> lines;
            {
                LogCapture log;
                lines = reader.read(folder, log);
            }
            ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
            EXPECT_NE(lines[0].find(file.string()), std::string::npos) << lines[0];
            EXPECT_EQ(Shape(file), before) << "the reader moved or replaced it";
            fs::remove_all(folder);
            if (file.parent_path() != folder) fs::remove_all(file);
        }
    }
}

}  // namespace
