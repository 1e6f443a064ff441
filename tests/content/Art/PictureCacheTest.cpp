#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "content/Art/PictureCache.h"
#include "content/Art/SpriteLibrary.h"
#include "engine/render/Texture.h"

using Content::Art::PictureCache;

namespace {

// ctest points LUMEKO_PICTURE_CACHE at a folder of the build; without it nothing is cached.
bool CacheOn() {
    const char* root = std::getenv("LUMEKO_PICTURE_CACHE");
    return root && *root;
}

TEST(PictureCache, GivesBackWhatWasStoredAndNothingForOtherNames) {
    if (!CacheOn()) GTEST_SKIP() << "LUMEKO_PICTURE_CACHE is not set";
    const PictureCache::Picture stored{3, 2, {0x11223344u, 0x55667788u, 0x99AABBCCu, 0xDDEEFF00u, 1u, 2u}};
    PictureCache::Store("cache-test-picture", stored);
    const auto loaded = PictureCache::Load("cache-test-picture");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->width, 3);
    EXPECT_EQ(loaded->height, 2);
    EXPECT_EQ(loaded->rgba, stored.rgba);
    EXPECT_FALSE(PictureCache::Load("cache-test-never-stored"));
    PictureCache::Store("../escaped", stored);
    EXPECT_FALSE(PictureCache::Load("../escaped")) << "a name that leaves the folder is not cached";
}

TEST(PictureCache, AStoreWritesThroughTheEngineFileLayerNeverThroughAPlantedLink) {
    if (!CacheOn()) GTEST_SKIP() << "LUMEKO_PICTURE_CACHE is not set";
    // A link where a writer of its own would put its temporary file (the name and the process id).
    const std::string name = "cache-test-linked";
    const std::filesystem::path victim =
        PictureCache::folder().parent_path() / ("victim-" + std::to_string(::getpid()));
    std::ofstream(victim) << "untouched";
    const std::filesystem::path planted = PictureCache::folder() / (name + '.' + std::to_string(::getpid()));
    std::filesystem::create_symlink(victim, planted);
    const PictureCache::Picture stored{1, 1, {0xFF00FF00u}};
    PictureCache::Store(name, stored);
    std::ifstream in(victim);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "untouched");
    const auto loaded = PictureCache::Load(name);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->rgba, stored.rgba);
    std::filesystem::remove(planted);
    std::filesystem::remove(victim);
}

TEST(PictureCache, ALibraryPictureReadBackIsThePaintedOne) {
    // Painted here or read from an earlier process: either way the pixels must be the painting's.
    const auto sprite = Content::Art::SpriteLibrary::Get("NightSky");
    ASSERT_TRUE(sprite);
    const auto cached = PictureCache::Load("NightSky");
    if (!CacheOn()) GTEST_SKIP() << "LUMEKO_PICTURE_CACHE is not set";
    ASSERT_TRUE(cached);
    EXPECT_EQ(cached->width, sprite->texture()->width());
    EXPECT_TRUE(cached->rgba == sprite->texture()->pixels());
}

}  // namespace
