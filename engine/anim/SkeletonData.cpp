#include "engine/anim/SkeletonData.h"

#include "engine/anim/SkeletonJsonReader.h"
#include "engine/core/Debug.h"
#include "engine/core/Quoted.h"

namespace Engine {

std::shared_ptr<const SkeletonData> SkeletonData::Load(const FileSource& files, const std::string& name,
                                                       const SpriteLookup& sprites) {
    const FileSource::Result file = files.Read(name, kMaxFileBytes);
    if (file.status != FileSource::Status::Read) {
        Debug::LogError("Skeleton file " + Quoted(files.PathOf(name)) + ": " + file.error);
        return nullptr;
    }
    return FromJson(file.bytes, files.PathOf(name), sprites);
}

std::shared_ptr<const SkeletonData> SkeletonData::LoadFile(const std::string& path,
                                                           const SpriteLookup& sprites) {
    return Load(FileSource::Folder({}), path, sprites);
}

std::shared_ptr<const SkeletonData> SkeletonData::FromJson(std::string_view text, std::string_view sourceName,
                                                           const SpriteLookup& sprites) {
    return SkeletonJsonReader(std::string(sourceName), sprites).Read(text);
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const noexcept {
    for (const Animation& animation : animationList)
        if (animation.name() == name) return &animation;
    return nullptr;
}

const BoneData* SkeletonData::FindBone(std::string_view name) const noexcept {
    const int index = FindBoneIndex(name);
    return index < 0 ? nullptr : &boneList[static_cast<std::size_t>(index)];
}

int SkeletonData::FindBoneIndex(std::string_view name) const noexcept {
    for (std::size_t i = 0; i < boneList.size(); ++i)
        if (boneList[i].name == name) return static_cast<int>(i);
    return -1;
}

const SlotData* SkeletonData::FindSlot(std::string_view name) const noexcept {
    const int index = FindSlotIndex(name);
    return index < 0 ? nullptr : &slotList[static_cast<std::size_t>(index)];
}

int SkeletonData::FindSlotIndex(std::string_view name) const noexcept {
    for (std::size_t i = 0; i < slotList.size(); ++i)
        if (slotList[i].name == name) return static_cast<int>(i);
    return -1;
}

const Skin* SkeletonData::FindSkin(std::string_view name) const noexcept {
    for (const Skin& skin : skinList)
        if (skin.name() == name) return &skin;
    return nullptr;
}

}  // namespace Engine
