/*
 * Keeps pointers to the setup data and the bone, which must outlive the slot; each reset copies
 * from that data.
 */
#include "engine/anim/Slot.h"

namespace Engine {

Slot::Slot(const SlotData& data, int index, Bone& bone) : setup(&data), slotIndex(index), owner(&bone) {
    SetToSetupPose();
}

void Slot::SetToSetupPose() {
    color = setup->color;
    attachmentName = setup->attachment;
}

}  // namespace Engine
