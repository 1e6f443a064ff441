#pragma once

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/SkeletonData.h"

namespace Engine {

/// Builds a SkeletonData from the JSON format of SkeletonFormat.md. Used by SkeletonData's loaders;
/// the first error ends the read with one line naming the source and the field path. Refuses what
/// would leave an object invisible or a value the runtime cannot carry: names that name nothing
/// (bones, slots, skin slots, setup attachments), colours outside 0..1, negative key times.
class SkeletonJsonReader {
public:
    SkeletonJsonReader(std::string sourceName, const SpriteLookup& sprites);

    /// The data, or null and the line of the first error.
    [[nodiscard]] SkeletonData::Outcome Read(std::string_view text);

private:
    // Objects with sorted keys: an object of keys kept in stored order costs a search per key, the
    // square of its size to build. The two whose order counts keep theirs in `storedKeys`.
    using Json = nlohmann::json;
    using Entries = std::vector<std::pair<std::string, const Json*>>;

    /// The members of the top-level object `top` ("skins" or "animations") in the file's order.
    [[nodiscard]] Entries InStoredOrder(const Json& object, const std::string& top) const;

    void ReadBones(const Json& root, SkeletonData& data) const;
    void ReadSlots(const Json& root, SkeletonData& data) const;
    void ReadSkins(const Json& root, SkeletonData& data) const;
    static void CheckSetupAttachments(const SkeletonData& data);
    Attachment ReadAttachment(const Json& node, const std::string& name, const std::string& path) const;
    void ReadAnimations(const Json& root, SkeletonData& data) const;
    Timeline ReadTimeline(const Json& node, const SkeletonData& data, const std::string& path) const;
    void ReadValueKeys(const Json& keys, Timeline& line, const std::string& path) const;
    void ReadEventKeys(const Json& keys, Timeline& line, const std::string& path) const;

    [[noreturn]] static void Fail(const std::string& path, const std::string& problem);
    static const Json& Member(const Json& node, const char* key, const std::string& path);
    static float Number(const Json& node, const char* key, float fallback, const std::string& path);
    /// An optional key time in seconds: a number, not negative.
    static float Time(const Json& node, const std::string& path);
    /// An optional whole number that fits an int (0 when absent).
    static int Integer(const Json& node, const char* key, const std::string& path);
    static std::string Text(const Json& node, const char* key, const std::string& fallback,
                            const std::string& path);
    static Engine::Color ReadColor(const Json& node, const char* key, const std::string& path);

    std::string source;
    const SpriteLookup& lookup;
    std::map<std::string, std::vector<std::string>> storedKeys;
};

}  // namespace Engine
