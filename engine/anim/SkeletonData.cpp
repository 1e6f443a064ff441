/*
 * Loads skeleton data from files or text and looks up its parts by name. Each loading path ends in
 * SkeletonJsonReader, which yields either data or an error line; TryLoad hands that line back,
 * while the other loaders log it and return null. Bones and slots are found through hash indexes
 * that must stay in step with their lists, whereas skins and animations are searched in order.
 */
#include "engine/anim/SkeletonData.h"

#include "engine/anim/SkeletonJsonReader.h"
#include "engine/core/Debug.h"
#include "engine/core/Quoted.h"

namespace Engine {

SkeletonData::Outcome SkeletonData::TryLoad(const FileSource& files, const std::string& name,
                                            const SpriteLookup& sprites) {
    const FileSource::Result file = files.Read(name, kMaxFileBytes);
    // A failed read never reaches the parser; the error line is made here from the path and the
    // file source's own message.
    if (file.status != FileSource::Status::Read)
        return {nullptr, "Skeleton file " + Quoted(files.PathOf(name)) + ": " + file.error};
    return SkeletonJsonReader(files.PathOf(name), sprites).Read(file.bytes);
}

namespace {

std::shared_ptr<const SkeletonData> Logged(SkeletonData::Outcome outcome) {
    if (!outcome.data) Debug::LogError(outcome.error);
    // The explicit move is needed because a member of a local object is not moved from implicitly;
    // without it the shared pointer would be copied.
    return std::move(outcome.data);
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::Load(const FileSource& files, const std::string& name,
                                                       const SpriteLookup& sprites) {
    return Logged(TryLoad(files, name, sprites));
}

std::shared_ptr<const SkeletonData> SkeletonData::LoadFile(const std::string& path,
                                                           const SpriteLookup& sprites) {
    return Load(FileSource::Folder({}), path, sprites);
}

std::shared_ptr<const SkeletonData> SkeletonData::FromJson(std::string_view text, std::string_view sourceName,
                                                           const SpriteLookup& sprites) {
    return Logged(SkeletonJsonReader(std::string(sourceName), sprites).Read(text));
}

bool SkeletonData::AddBone(BoneData bone) {
    // The index entry comes first, as its insertion is also the duplicate test. The list size
    // before the append is the new bone's position: with three bones present, the fourth is
    // indexed as 3. The key copies the name, so moving the bone afterwards leaves it intact.
    if (!boneIndex.emplace(bone.name, static_cast<int>(boneList.size())).second) return false;
    boneList.push_back(std::move(bone));
    return true;
}

bool SkeletonData::AddSlot(SlotData slot) {
    if (!slotIndex.emplace(slot.name, static_cast<int>(slotList.size())).second) return false;
    slotList.push_back(std::move(slot));
    return true;
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const noexcept {
    // With equal names the first stored animation wins. The pointer leads into this object's list,
    // so it is valid only while the data lives.
    for (const Animation& animation : animationList)
        if (animation.name() == name) return &animation;
    return nullptr;
}

const BoneData* SkeletonData::FindBone(std::string_view name) const noexcept {
    const int index = FindBoneIndex(name);
    return index < 0 ? nullptr : &boneList[static_cast<std::size_t>(index)];
}

int SkeletonData::FindBoneIndex(std::string_view name) const noexcept {
    // NameHash and std::equal_to<> are transparent, so the view is looked up without building a
    // std::string.
    const auto found = boneIndex.find(name);
    return found == boneIndex.end() ? -1 : found->second;
}

const SlotData* SkeletonData::FindSlot(std::string_view name) const noexcept {
    const int index = FindSlotIndex(name);
    return index < 0 ? nullptr : &slotList[static_cast<std::size_t>(index)];
}

int SkeletonData::FindSlotIndex(std::string_view name) const noexcept {
    const auto found = slotIndex.find(name);
    return found == slotIndex.end() ? -1 : found->second;
}

const Skin* SkeletonData::FindSkin(std::string_view name) const noexcept {
    for (const Skin& skin : skinList)
        if (skin.name() == name) return &skin;
    return nullptr;
}

}  // namespace Engine
