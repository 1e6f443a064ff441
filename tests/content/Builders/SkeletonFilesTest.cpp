/*
 * Checks the shipped skeleton files from two sides: the loader's list of names has to match the
 * folder, and one bad file has to stop the whole load. For the second, each case gets a temporary
 * copy of the folder with one file altered or left out, which goes through LoadAll. The error has
 * to carry both the file's full path and the fault.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "content/Builders/SkeletonFileError.h"
#include "content/Builders/SkeletonFiles.h"

using Content::SkeletonFiles;
namespace fs = std::filesystem;

namespace {

const fs::path kShipped = fs::path(LUMEKO_CONTENT_DIR) / "skeletons";

TEST(SkeletonFiles, EveryShippedFileIsCheckedAtStartUp) {
    // A file missing from the list would play on unchecked.
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(kShipped)) files.push_back(entry.path().stem().string());
    // Directory order is unspecified, so both lists are sorted before they are compared; a name
    // listed twice also fails.
    std::sort(files.begin(), files.end());
    std::vector<std::string> listed = SkeletonFiles::ShippedNames();
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, files);
}

TEST(SkeletonFiles, ABrokenOrMissingShippedFileStopsTheStartUpNamingFileAndField) {
    struct Case {
        const char* file;
        const char* from;  // text of the shipped file replaced, or null to leave the file out
        const char* to;
        const char* expected;
    };
    const Case cases[] = {
        {"Turret.json", R"("bone": "root")", R"("bone": "stand")", "bone: no bone named 'stand'"},
        {"Car.json", R"("attachment": ")", R"("attachment": "x)", "attachment: no skin has an attachment 'x"},
        {"Strike.json", nullptr, nullptr, "no such file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::string pattern = (fs::temp_directory_path() / "lumeko-skeletons-XXXXXX").string();
        // mkdtemp fills in the X's in place, so the folder's path is taken from pattern
        // afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        const fs::path folder = pattern;
        for (const auto& entry : fs::directory_iterator(kShipped)) {
            if (entry.path().filename() != c.file) {
                fs::copy_file(entry.path(), folder / entry.path().filename());
            } else if (c.from) {
                std::ifstream in(entry.path());
                std::string text{std::istreambuf_iterator<char>(in), {}};
                const std::size_t at = text.find(c.from);
                ASSERT_NE(at, std::string::npos);
                // Only the first match is replaced. In Car.json this puts an x in front of the
                // first attachment's name, so the expected text stops before the closing quote and
                // holds whatever that name is.
                text.replace(at, std::string(c.from).size(), c.to);
                std::ofstream(folder / c.file) << text;
            }
        }
        try {
            SkeletonFiles::LoadAll(Engine::FileSource::Folder(folder));
            ADD_FAILURE() << "the skeletons load";
        } catch (const Content::SkeletonFileError& error) {
            const std::string line = error.what();
            EXPECT_NE(line.find((folder / c.file).string()), std::string::npos) << line;
            EXPECT_NE(line.find(c.expected), std::string::npos) << line;
        }
        fs::remove_all(folder);
    }
}

}  // namespace
