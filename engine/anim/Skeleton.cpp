/*
 * Builds a posable instance from shared data and answers what each slot shows. Bones and slots are
 * copied into lists that must not grow after construction, because bones point at their parents
 * and slots at their bones. Slots store an attachment name rather than a pointer, and the name is
 * resolved through the current skin, then the default one, at each lookup. Changing a local pose
 * has no effect on world transforms until UpdateWorldTransform runs.
 */
#include "engine/anim/Skeleton.h"

#include <string>

#include "engine/core/Debug.h"

namespace Engine {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : shared(std::move(data)) {
    // Reserved up front: bones and slots point at their parents and bones inside these lists.
    boneList.reserve(shared->bones().size());
    // A parent's address is taken while the list is still filling, so its index must be lower than
    // the bone's own: bone 2 with parent 0 gets &boneList[0].
    for (const BoneData& bone : shared->bones())
        boneList.emplace_back(bone,
                              bone.parent >= 0 ? &boneList[static_cast<std::size_t>(bone.parent)] : nullptr);
    slotList.reserve(shared->slots().size());
    // The size before the insertion is the new slot's index, so the first slot gets 0 and indices
    // match those of the shared data.
    for (const SlotData& slot : shared->slots())
        slotList.emplace_back(slot, static_cast<int>(slotList.size()),
                              boneList[static_cast<std::size_t>(slot.bone)]);
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) noexcept {
    const int index = shared->FindBoneIndex(name);
    return index < 0 ? nullptr : &boneList[static_cast<std::size_t>(index)];
}

Slot* Skeleton::FindSlot(std::string_view name) noexcept {
    const int index = shared->FindSlotIndex(name);
    return index < 0 ? nullptr : &slotList[static_cast<std::size_t>(index)];
}

bool Skeleton::SetSkin(std::string_view name) {
    const Skin* found = shared->FindSkin(name);
    if (!found) {
        Debug::LogError("Skeleton '" + shared->name() + "' has no skin '" + std::string(name) + "'");
        return false;
    }
    // Points into `shared`, which this instance keeps alive. Attachment names in the slots stay as
    // they are and resolve through the new skin from now on.
    currentSkin = found;
    return true;
}

bool Skeleton::SetAttachment(std::string_view slotName, std::string_view attachmentName) {
    Slot* slot = FindSlot(slotName);
    if (!slot) {
        Debug::LogError("Skeleton '" + shared->name() + "' has no slot '" + std::string(slotName) + "'");
        return false;
    }
    // An empty name skips the check, as it hides the slot's picture. Other names are checked
    // against the skin worn now; after a later SetSkin the same name may resolve to null.
    if (!attachmentName.empty() && !GetAttachment(slot->index(), attachmentName)) {
        Debug::LogError("Skeleton '" + shared->name() + "' has no attachment '" +
                        std::string(attachmentName) + "' for slot '" + slot->name() + "'");
        return false;
    }
    slot->attachmentName = std::string(attachmentName);
    return true;
}

const Attachment* Skeleton::GetAttachment(int slot, std::string_view attachmentName) const noexcept {
    if (attachmentName.empty()) return nullptr;
    if (currentSkin)
        if (const Attachment* found = currentSkin->Find(slot, attachmentName)) return found;
    const Skin* fallback = shared->defaultSkin();
    return fallback ? fallback->Find(slot, attachmentName) : nullptr;
}

const Attachment* Skeleton::GetAttachment(const Slot& slot) const noexcept {
    return GetAttachment(slot.index(), slot.attachmentName);
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    for (Slot& slot : slotList) slot.SetToSetupPose();
}

void Skeleton::SetBonesToSetupPose() noexcept {
    for (Bone& bone : boneList) bone.SetToSetupPose();
}

void Skeleton::UpdateWorldTransform() noexcept {
    for (Bone& bone : boneList) bone.UpdateWorldTransform();
}

}  // namespace Engine
