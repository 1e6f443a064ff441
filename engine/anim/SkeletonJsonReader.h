#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/anim/SkeletonData.h"

namespace Engine {

/// Builds a SkeletonData from the JSON format of SkeletonFormat.md. Used by SkeletonData's loaders;
/// the first error ends the read with one line naming the source and the field path.
class SkeletonJsonReader {
public:
    SkeletonJsonReader(std::string sourceName, const SpriteLookup& sprites);

    /// The data, or null after logging the first error.
    [[nodiscard]] std::shared_ptr<const SkeletonData> Read(std::string_view text);

private:
    using Json = nlohmann::ordered_json;

    void ReadBones(const Json& root, SkeletonData& data) const;
    void ReadSlots(const Json& root, SkeletonData& data) const;
    void ReadSkins(const Json& root, SkeletonData& data) const;
    Attachment ReadAttachment(const Json& node, const std::string& name, const std::string& path) const;
    void ReadAnimations(const Json& root, SkeletonData& data) const;
    Timeline ReadTimeline(const Json& node, const SkeletonData& data, const std::string& path) const;
    void ReadValueKeys(const Json& keys, Timeline& line, const std::string& path) const;
    void ReadEventKeys(const Json& keys, Timeline& line, const std::string& path) const;

    [[noreturn]] static void Fail(const std::string& path, const std::string& problem);
    static const Json& Member(const Json& node, const char* key, const std::string& path);
    static float Number(const Json& node, const char* key, float fallback, const std::string& path);
    /// An optional whole number that fits an int (0 when absent).
    static int Integer(const Json& node, const char* key, const std::string& path);
    static std::string Text(const Json& node, const char* key, const std::string& fallback,
                            const std::string& path);
    static Engine::Color ReadColor(const Json& node, const char* key, const std::string& path);

    std::string source;
    const SpriteLookup& lookup;
};

}  // namespace Engine
