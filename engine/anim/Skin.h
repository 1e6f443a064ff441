#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Attachment.h"

namespace Engine {

/// A named set of attachments, keyed by slot and attachment name. Swapping skins changes the
/// pictures that the same slot and attachment names resolve to.
class Skin {
public:
    Skin(std::string skinName, std::size_t slotCount) : skinName(std::move(skinName)), bySlot(slotCount) {}

    [[nodiscard]] const std::string& name() const noexcept { return skinName; }
    /// The attachment of that name on the slot (index into SkeletonData::slots()), or nullptr.
    [[nodiscard]] const Attachment* Find(int slot, std::string_view attachmentName) const;
    /// Adds or replaces an attachment of a slot.
    void Set(int slot, Attachment attachment);

private:
    std::string skinName;
    std::vector<std::vector<Attachment>> bySlot;
};

}  // namespace Engine
