/*
 * Keeps one list of attachments per slot and searches it by name; slot indices outside the count
 * given at construction find nothing and store nothing.
 */
#include "engine/anim/Skin.h"

namespace Engine {

// The pointer leads into the slot's list, so a later Set on that slot can invalidate it.
const Attachment* Skin::Find(int slot, std::string_view attachmentName) const {
    if (slot < 0 || static_cast<std::size_t>(slot) >= bySlot.size()) return nullptr;
    for (const Attachment& attachment : bySlot[static_cast<std::size_t>(slot)])
        if (attachment.name == attachmentName) return &attachment;
    return nullptr;
}

void Skin::Set(int slot, Attachment attachment) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= bySlot.size()) return;
    auto& list = bySlot[static_cast<std::size_t>(slot)];
    for (Attachment& existing : list) {
        if (existing.name == attachment.name) {
            existing = std::move(attachment);
            return;
        }
    }
    list.push_back(std::move(attachment));
}

}  // namespace Engine
