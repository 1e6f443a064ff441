#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace Bench {

/// A follower-like skeleton of `boneCount` bones: a chain of bones with a slot each showing one
/// attachment of the default skin, a walk loop timing every bone and two step events.
inline std::string ChainSkeletonJson(int boneCount) {
    using Json = nlohmann::json;
    Json bones = Json::array(), slots = Json::array(), timelines = Json::array(), skin = Json::object();
    // Names appended rather than built with "b" + to_string: g++ 12 at -O3 warns falsely on that.
    const auto named = [](char prefix, int index) {
        return std::string(1, prefix).append(std::to_string(index));
    };
    for (int i = 0; i < boneCount; ++i) {
        const std::string name = named('b', i);
        Json bone = {{"name", name}};
        if (i > 0) bone.update({{"parent", named('b', i - 1)}, {"x", 20}});
        bones.push_back(bone);
        slots.push_back({{"name", named('s', i)}, {"bone", name}, {"attachment", "a"}});
        skin[named('s', i)] = {{"a", {{"width", 20}, {"height", 20}}}};
        timelines.push_back({{"type", "rotate"},
                             {"bone", name},
                             {"keys",
                              {{{"time", 0}, {"angle", -10}},
                               {{"time", 0.25}, {"angle", 10}},
                               {{"time", 0.5}, {"angle", -10}}}}});
        timelines.push_back(
            {{"type", "translate"},
             {"bone", name},
             {"keys", {{{"time", 0}, {"x", 0}, {"y", 0}}, {{"time", 0.5}, {"x", 2}, {"y", 1}}}}});
    }
    timelines.push_back({{"type", "event"},
                         {"keys", {{{"time", 0.1}, {"name", "step"}}, {{"time", 0.35}, {"name", "step"}}}}});
    const Json skeleton = {{"bones", bones},
                           {"slots", slots},
                           {"skins", {{"default", skin}}},
                           {"animations", {{"walk", {{"duration", 0.5}, {"timelines", timelines}}}}}};
    return skeleton.dump();
}

}  // namespace Bench
