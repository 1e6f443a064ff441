/*
 * Turns skeleton JSON text into a SkeletonData, or into one error line that names the source and
 * the field. The text is first checked while the order of skin and animation names is noted, then
 * parsed and walked section by section. Later sections look up names that earlier ones stored:
 * slots need bones, skins need slots, and timelines need both. A failing helper throws through
 * Fail, and Read turns that into the returned line and drops the half-built data. A sprite that
 * cannot be found is logged and does not end the read.
 */
#include "engine/anim/SkeletonJsonReader.h"

#include <optional>
#include <stdexcept>
#include <unordered_set>

#include "engine/core/Debug.h"
#include "engine/core/Quoted.h"
#include "engine/files/JsonNumber.h"
#include "engine/files/JsonText.h"

namespace Engine {
namespace {

// The format nests 8 deep (the file, its animations, an animation, its timelines, a timeline, its
// keys, a key, a colour); what lies deeper is no skeleton file.
constexpr int kMaxDepth = 16;

// Carries the field path and the problem from the failing spot up to Read, which logs it once.
struct ReadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Index and Field build the path shown in errors: Index("bones", 2) gives "bones[2]", and Field on
// that with "name" gives "bones[2].name". An empty path stands for the top level, so Field("",
// "bones") is plain "bones", with no leading dot.
std::string Index(const std::string& path, std::size_t i) { return path + "[" + std::to_string(i) + "]"; }
std::string Field(const std::string& path, const std::string& key) {
    return path.empty() ? key : path + "." + key;
}

// The match is exact and case-sensitive. A timeline without a "type" arrives here as an empty
// string and ends in the same error as a misspelt one.
TimelineType ParseType(const std::string& type, const std::string& path) {
    if (type == "rotate") return TimelineType::Rotate;
    if (type == "translate") return TimelineType::Translate;
    if (type == "scale") return TimelineType::Scale;
    if (type == "color") return TimelineType::Color;
    if (type == "event") return TimelineType::Event;
    throw ReadError(path + ": unknown timeline type " + Quoted(type) +
                    " (rotate, translate, scale, color or event)");
}

}  // namespace

// The lookup is held by reference, not copied, so the caller's object must outlive this reader.
SkeletonJsonReader::SkeletonJsonReader(std::string sourceName, const SpriteLookup& sprites)
    : source(std::move(sourceName)), lookup(sprites) {}

SkeletonData::Outcome SkeletonJsonReader::Read(std::string_view text) {
    // The check's pass also notes the keys of the top-level objects "skins" and "animations" in
    // the order they stand in the file, each once. (The parser's callback form could do it while
    // building, but it costs the square of a list's length.)
    storedKeys.clear();
    // A set per top-level object makes the duplicate test cheap; the vector in storedKeys carries
    // the order, which a set would lose.
    std::map<std::string, std::unordered_set<std::string>> seen;
    std::string top;
    // Depth 1 is a member of the file's top object, depth 2 a member of whichever one came last.
    // For {"skins": {"b": {}, "a": {}}} the notes are b, a, while iterating the parsed object
    // would give a, b.
    const auto noteOrder = [this, &seen, &top](const std::string& name, int depth) {
        if (depth == 1) {
            top = name;
        } else if (depth == 2 && (top == "skins" || top == "animations")) {
            if (seen[top].insert(name).second) storedKeys[top].push_back(name);
        }
    };
    // Faulty text has to stop here: Json::parse throws its own exception type, which the catch for
    // ReadError below would not take.
    if (const std::string fault = JsonText::Fault(text, kMaxDepth, noteOrder); !fault.empty())
        return {nullptr, "Skeleton file " + Quoted(source) + ": not valid JSON: " + fault};
    const Json root = Json::parse(text);
    try {
        if (!root.is_object()) Fail("", "the top level must be an object");
        auto data = std::make_shared<SkeletonData>();
        // A file without a "name" is named after its source.
        data->skeletonName = Text(root, "name", source, "");
        ReadBones(root, *data);
        ReadSlots(root, *data);
        ReadSkins(root, *data);
        // Has to follow ReadSkins, since it searches the finished skins for each slot's setup
        // attachment.
        CheckSetupAttachments(*data);
        ReadAnimations(root, *data);
        return {std::move(data), {}};
    } catch (const ReadError& error) {
        return {nullptr, "Skeleton file " + Quoted(source) + ": " + error.what()};
    }
}

// Fills the bone list in file order. A parent is searched among the bones added so far, so it must
// stand before its children; a bone that names itself or a later bone fails, which also rules out
// cycles.
void SkeletonJsonReader::ReadBones(const Json& root, SkeletonData& data) const {
    const Json& bones = Member(root, "bones", "");
    if (!bones.is_array() || bones.empty()) Fail("bones", "must be a non-empty list");
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const std::string path = Index("bones", i);
        const Json& node = bones[i];
        if (!node.is_object()) Fail(path, "must be an object");
        BoneData bone;
        bone.name = Text(node, "name", "", path);
        if (bone.name.empty()) Fail(Field(path, "name"), "is required");
        const std::string parent = Text(node, "parent", "", path);
        // An absent parent and an empty one are treated alike: the bone keeps BoneData's default
        // parent.
        if (!parent.empty()) {
            bone.parent = data.FindBoneIndex(parent);
            if (bone.parent < 0)
                Fail(Field(path, "parent"), "no bone named " + Quoted(parent) + " before this one");
        }
        bone.x = Number(node, "x", 0.0f, path);
        bone.y = Number(node, "y", 0.0f, path);
        bone.rotation = Number(node, "rotation", 0.0f, path);
        bone.scaleX = Number(node, "scaleX", 1.0f, path);
        bone.scaleY = Number(node, "scaleY", 1.0f, path);
        // Copied because the bone is moved into AddBone, and the error for a repeated name still
        // needs the text afterwards.
        const std::string name = bone.name;
        if (!data.AddBone(std::move(bone))) Fail(Field(path, "name"), "repeats the bone " + Quoted(name));
    }
}

// Slots are optional, but each one present needs a name and a bone that ReadBones has already
// stored.
void SkeletonJsonReader::ReadSlots(const Json& root, SkeletonData& data) const {
    if (!root.contains("slots")) return;
    const Json& slots = root["slots"];
    if (!slots.is_array()) Fail("slots", "must be a list");
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const std::string path = Index("slots", i);
        const Json& node = slots[i];
        if (!node.is_object()) Fail(path, "must be an object");
        SlotData slot;
        slot.name = Text(node, "name", "", path);
        if (slot.name.empty()) Fail(Field(path, "name"), "is required");
        const std::string bone = Text(node, "bone", "", path);
        slot.bone = data.FindBoneIndex(bone);
        // A slot without "bone" fails here too: it searches for an empty name, and ReadBones
        // refuses bones with one.
        if (slot.bone < 0) Fail(Field(path, "bone"), "no bone named " + Quoted(bone));
        slot.color = ReadColor(node, "color", path);
        slot.attachment = Text(node, "attachment", "", path);
        const std::string name = slot.name;
        if (!data.AddSlot(std::move(slot))) Fail(Field(path, "name"), "repeats the slot " + Quoted(name));
    }
}

// Builds one Skin per entry. Each is sized by the slot count, so the slot list must be complete
// before this runs.
void SkeletonJsonReader::ReadSkins(const Json& root, SkeletonData& data) const {
    if (!root.contains("skins")) return;
    const Json& skins = root["skins"];
    if (!skins.is_object()) Fail("skins", "must be an object of skin name to slots");
    // Skins are stored in the file's order, not the sorted order of the parsed object, hence the
    // walk through the noted keys.
    for (const auto& [skinName, node] : InStoredOrder(skins, "skins")) {
        const Json& slots = *node;
        const std::string skinPath = Field("skins", Escaped(skinName));
        if (!slots.is_object()) Fail(skinPath, "must be an object of slot name to attachments");
        Skin skin(skinName, data.slotList.size());
        // Slots and attachments are taken in the parsed object's sorted key order; each slot is
        // matched to its index by name.
        for (const auto& [slotName, attachments] : slots.items()) {
            const std::string slotPath = Field(skinPath, Escaped(slotName));
            const int slot = data.FindSlotIndex(slotName);
            if (slot < 0) Fail(slotPath, "no slot named " + Quoted(slotName));
            if (!attachments.is_object())
                Fail(slotPath, "must be an object of attachment name to attachment");
            // This inner node is the attachment's and hides the skin's node of the outer loop.
            for (const auto& [attachmentName, node] : attachments.items())
                skin.Set(slot,
                         ReadAttachment(node, attachmentName, Field(slotPath, Escaped(attachmentName))));
        }
        data.skinList.push_back(std::move(skin));
    }
}

// One skin with the attachment is enough: a slot set up with "hat" passes if a single skin has
// "hat" for that slot, even when the others lack it. With no skins at all, a slot that names a
// setup attachment fails.
void SkeletonJsonReader::CheckSetupAttachments(const SkeletonData& data) {
    // Else the slot draws nothing, whatever skin is worn.
    for (std::size_t i = 0; i < data.slotList.size(); ++i) {
        const SlotData& slot = data.slotList[i];
        if (slot.attachment.empty()) continue;
        bool found = false;
        for (const Skin& skin : data.skinList)
            found = found || skin.Find(static_cast<int>(i), slot.attachment);
        if (!found)
            Fail(Field(Index("slots", i), "attachment"),
                 "no skin has an attachment " + Quoted(slot.attachment) + " for this slot");
    }
}

// Only the type of the node and of its fields can fail here; every field is optional and has a
// default.
Attachment SkeletonJsonReader::ReadAttachment(const Json& node, const std::string& name,
                                              const std::string& path) const {
    if (!node.is_object()) Fail(path, "must be an object");
    Attachment attachment;
    attachment.name = name;
    // Without "sprite" the attachment's own name is the sprite name, so an attachment "hand" looks
    // for a sprite "hand".
    attachment.spriteName = Text(node, "sprite", name, path);
    attachment.x = Number(node, "x", 0.0f, path);
    attachment.y = Number(node, "y", 0.0f, path);
    attachment.rotation = Number(node, "rotation", 0.0f, path);
    attachment.scaleX = Number(node, "scaleX", 1.0f, path);
    attachment.scaleY = Number(node, "scaleY", 1.0f, path);
    // A width or height of 0 means the picture's own size: SkeletonPlayer::Draw stretches only for
    // values above 0.
    attachment.width = Number(node, "width", 0.0f, path);
    attachment.height = Number(node, "height", 0.0f, path);
    // With an empty lookup the sprite name is still kept, but nothing is resolved and nothing is
    // logged.
    if (lookup) {
        attachment.sprite = lookup(attachment.spriteName);
        // A missing picture is a content slip, not a broken file: the attachment draws nothing.
        if (!attachment.sprite)
            Debug::LogError("Skeleton file " + Quoted(source) + ": " + Field(path, "sprite") +
                            ": no sprite named " + Quoted(attachment.spriteName));
    }
    return attachment;
}

void SkeletonJsonReader::ReadAnimations(const Json& root, SkeletonData& data) const {
    if (!root.contains("animations")) return;
    const Json& animations = root["animations"];
    if (!animations.is_object()) Fail("animations", "must be an object of animation name to animation");
    for (const auto& [name, entry] : InStoredOrder(animations, "animations")) {
        const Json& node = *entry;
        const std::string path = Field("animations", Escaped(name));
        if (!node.is_object()) Fail(path, "must be an object");
        std::vector<Timeline> timelines;
        // Collects the latest key time over all timelines, the default duration. Timelines that
        // end at 0.5 and 1.2 give 1.2; no keys at all give 0.
        float lastKey = 0.0f;
        if (node.contains("timelines")) {
            const Json& list = node["timelines"];
            if (!list.is_array()) Fail(Field(path, "timelines"), "must be a list");
            for (std::size_t i = 0; i < list.size(); ++i) {
                timelines.push_back(ReadTimeline(list[i], data, Index(Field(path, "timelines"), i)));
                // The reference holds only until the next push_back, which may move the vector's
                // elements. Keys are in time order, so the last one is the latest.
                const Timeline& line = timelines.back();
                if (!line.keys.empty()) lastKey = std::max(lastKey, line.keys.back().time);
                if (!line.events.empty()) lastKey = std::max(lastKey, line.events.back().time);
            }
        }
        // A given duration wins over the last key, even when it is shorter.
        const float duration = Number(node, "duration", lastKey, path);
        if (duration < 0.0f) Fail(Field(path, "duration"), "must not be negative");
        data.animationList.emplace_back(name, duration, std::move(timelines));
    }
}

// The type is read first because it decides what the timeline points at: a colour timeline needs a
// slot, an event timeline has no target, and the others need a bone. It also decides which key
// reader runs.
Timeline SkeletonJsonReader::ReadTimeline(const Json& node, const SkeletonData& data,
                                          const std::string& path) const {
    if (!node.is_object()) Fail(path, "must be an object");
    Timeline line;
    line.type = ParseType(Text(node, "type", "", path), Field(path, "type"));
    if (line.type == TimelineType::Color) {
        const std::string slot = Text(node, "slot", "", path);
        line.target = data.FindSlotIndex(slot);
        if (line.target < 0) Fail(Field(path, "slot"), "no slot named " + Quoted(slot));
    } else if (line.type != TimelineType::Event) {
        const std::string bone = Text(node, "bone", "", path);
        line.target = data.FindBoneIndex(bone);
        if (line.target < 0) Fail(Field(path, "bone"), "no bone named " + Quoted(bone));
    }
    // "keys" must be present, but the list may be empty.
    const Json& keys = Member(node, "keys", path);
    if (!keys.is_array()) Fail(Field(path, "keys"), "must be a list");
    if (line.isEventTimeline())
        ReadEventKeys(keys, line, Field(path, "keys"));
    else
        ReadValueKeys(keys, line, Field(path, "keys"));
    return line;
}

void SkeletonJsonReader::ReadValueKeys(const Json& keys, Timeline& line, const std::string& path) const {
    // Scale keys leave an axis alone (factor 1) when it is not given; the others default to 0.
    const float axisDefault = line.type == TimelineType::Scale ? 1.0f : 0.0f;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string keyPath = Index(path, i);
        const Json& node = keys[i];
        if (!node.is_object()) Fail(keyPath, "must be an object");
        TimelineKey key;
        key.time = Time(node, keyPath);
        // Equal times are allowed, so 0, 0.5, 0.5 passes while 0.5, 0.4 fails. ReadAnimations
        // relies on this order when it takes the last key as the latest.
        if (!line.keys.empty() && key.time < line.keys.back().time)
            Fail(Field(keyPath, "time"), "keys must be in time order");
        switch (line.type) {
            case TimelineType::Rotate:
                // Rotation uses only x of the value; y, z and w keep their defaults.
                key.value.x = Number(node, "angle", 0.0f, keyPath);
                break;
            case TimelineType::Color: {
                const Engine::Color color = ReadColor(node, "color", keyPath);
                key.value = glm::vec4(color.r, color.g, color.b, color.a);
                break;
            }
            // Translate and scale share this case and differ only in axisDefault: a scale key with
            // just "x": 2 becomes (2, 1), a translate key with the same becomes (2, 0).
            default:
                key.value.x = Number(node, "x", axisDefault, keyPath);
                key.value.y = Number(node, "y", axisDefault, keyPath);
                break;
        }
        if (node.contains("stepped")) {
            if (!node["stepped"].is_boolean()) Fail(Field(keyPath, "stepped"), "must be true or false");
            key.stepped = node["stepped"].get<bool>();
        }
        line.keys.push_back(key);
    }
}

// Follows the same time rule as value keys but fills line.events instead of line.keys. An event
// must have a name; its int, float and string values are optional.
void SkeletonJsonReader::ReadEventKeys(const Json& keys, Timeline& line, const std::string& path) const {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string keyPath = Index(path, i);
        const Json& node = keys[i];
        if (!node.is_object()) Fail(keyPath, "must be an object");
        AnimationEvent event;
        event.time = Time(node, keyPath);
        if (!line.events.empty() && event.time < line.events.back().time)
            Fail(Field(keyPath, "time"), "keys must be in time order");
        event.name = Text(node, "name", "", keyPath);
        if (event.name.empty()) Fail(Field(keyPath, "name"), "is required");
        event.intValue = Integer(node, "int", keyPath);
        event.floatValue = Number(node, "float", 0.0f, keyPath);
        event.stringValue = Text(node, "string", "", keyPath);
        line.events.push_back(std::move(event));
    }
}

// The returned pointers lead into the given object, so the entries are valid only while the parsed
// root lives and stays unchanged.
SkeletonJsonReader::Entries SkeletonJsonReader::InStoredOrder(const Json& object,
                                                              const std::string& top) const {
    Entries entries;
    const auto keys = storedKeys.find(top);
    if (keys == storedKeys.end()) return entries;
    // Each noted key is looked up again because the notes can hold more than the parsed object: if
    // "skins" stands twice in the file, both sets of names are noted but the parser keeps one
    // object.
    for (const std::string& key : keys->second)
        if (const auto found = object.find(key); found != object.end()) entries.emplace_back(key, &*found);
    return entries;
}

// Throws and does not return, so callers go on as if their check had passed. Only Read catches the
// error, so the helpers must run inside its try block.
void SkeletonJsonReader::Fail(const std::string& path, const std::string& problem) {
    throw ReadError(path.empty() ? problem : path + ": " + problem);
}

// The contains test must come first: operator[] on a const Json has no defined result for a
// missing key. The returned reference points into node.
const SkeletonJsonReader::Json& SkeletonJsonReader::Member(const Json& node, const char* key,
                                                           const std::string& path) {
    if (!node.contains(key)) Fail(Field(path, key), "is required");
    return node[key];
}

float SkeletonJsonReader::Number(const Json& node, const char* key, float fallback, const std::string& path) {
    if (!node.contains(key)) return fallback;
    const Json& value = node[key];
    if (!value.is_number()) Fail(Field(path, key), "must be a number");
    // The JSON value may be larger than a float can hold, such as 1e39; an empty result turns that
    // into an error.
    const std::optional<float> number = JsonNumber::Float(value);
    if (!number) Fail(Field(path, key), "is out of a float's range");
    return *number;
}

float SkeletonJsonReader::Time(const Json& node, const std::string& path) {
    // A missing time counts as 0, so leaving it out works for the first key but breaks the time
    // order after a key at 0.5.
    const float time = Number(node, "time", 0.0f, path);
    if (time < 0.0f) Fail(Field(path, "time"), "must not be negative");
    return time;
}

int SkeletonJsonReader::Integer(const Json& node, const char* key, const std::string& path) {
    if (!node.contains(key)) return 0;
    const Json& value = node[key];
    // The test goes by how the number is written: 3 is accepted, 3.0 is parsed as floating point
    // and refused.
    if (!value.is_number_integer()) Fail(Field(path, key), "must be a whole number");
    const std::optional<int> number = JsonNumber::Int(value);
    if (!number) Fail(Field(path, key), "is out of the 32-bit range");
    return *number;
}

// The fallback stands in only for an absent key. A key present with an empty string gives the
// empty string.
std::string SkeletonJsonReader::Text(const Json& node, const char* key, const std::string& fallback,
                                     const std::string& path) {
    if (!node.contains(key)) return fallback;
    const Json& value = node[key];
    if (!value.is_string()) Fail(Field(path, key), "must be a string");
    return value.get<std::string>();
}

Color SkeletonJsonReader::ReadColor(const Json& node, const char* key, const std::string& path) {
    if (!node.contains(key)) return Color::white();
    const Json& value = node[key];
    if (!value.is_array() || value.size() < 3 || value.size() > 4)
        Fail(Field(path, key), "must be a list of 3 or 4 numbers (r, g, b[, a]) in 0..1");
    // Starts as opaque white so that a three-number colour gets alpha 1: [1, 0.5, 0] becomes (1,
    // 0.5, 0, 1).
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number()) Fail(Index(Field(path, key), i), "must be a number");
        const double channel = value[i].get<double>();
        // Compared as a double, before narrowing: 1.00000001 is refused here, though as a float it
        // would round to 1.
        if (!(channel >= 0.0 && channel <= 1.0)) Fail(Index(Field(path, key), i), "must lie in 0..1");
        channels[i] = static_cast<float>(channel);
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace Engine
