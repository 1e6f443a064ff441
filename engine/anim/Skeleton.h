#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/Bone.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/Slot.h"

namespace Engine {

/// One posable instance of a SkeletonData: bones, slots (in draw order) and the current skin.
/// The data is shared and never changed; everything here belongs to this instance.
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    [[nodiscard]] const SkeletonData& data() const noexcept { return *shared; }
    [[nodiscard]] const std::shared_ptr<const SkeletonData>& sharedData() const noexcept { return shared; }
    /// Bones in parent-first order.
    [[nodiscard]] std::vector<Bone>& bones() noexcept { return boneList; }
    [[nodiscard]] const std::vector<Bone>& bones() const noexcept { return boneList; }
    /// Slots in draw order.
    [[nodiscard]] std::vector<Slot>& slots() noexcept { return slotList; }
    [[nodiscard]] const std::vector<Slot>& slots() const noexcept { return slotList; }
    /// The bone of that name, or nullptr.
    [[nodiscard]] Bone* FindBone(std::string_view name) noexcept;
    /// The slot of that name, or nullptr.
    [[nodiscard]] Slot* FindSlot(std::string_view name) noexcept;

    /// The current skin, or nullptr while only the default skin is in use.
    [[nodiscard]] const Skin* skin() const noexcept { return currentSkin; }
    /// Wears the named skin (attachments not in it still come from "default"). An unknown name
    /// is refused with an error line and changes nothing. Returns whether it was worn.
    bool SetSkin(std::string_view name);
    /// Shows the named attachment on the slot (empty: none). Refused with an error line when the
    /// slot is unknown or neither the skin nor the default skin has that attachment for it.
    bool SetAttachment(std::string_view slotName, std::string_view attachmentName);
    /// The attachment a slot shows under that name: the current skin's, else the default skin's.
    [[nodiscard]] const Attachment* GetAttachment(int slot, std::string_view attachmentName) const noexcept;
    /// The attachment the slot shows now, or nullptr.
    [[nodiscard]] const Attachment* GetAttachment(const Slot& slot) const noexcept;

    /// Bones, colours and attachments back to the setup pose.
    void SetToSetupPose();
    /// Bones' local poses back to the setup pose (slots keep their colours).
    void SetBonesToSetupPose() noexcept;
    /// Recomputes every bone's world transform, parents first.
    void UpdateWorldTransform() noexcept;

private:
    std::shared_ptr<const SkeletonData> shared;
    std::vector<Bone> boneList;
    std::vector<Slot> slotList;
    const Skin* currentSkin = nullptr;
};

}  // namespace Engine
