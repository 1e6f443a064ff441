#pragma once

#include <string>

#include "engine/anim/SlotData.h"

namespace Engine {

class Bone;

/// A slot of a skeleton instance: the bone it follows, its colour and the name of the attachment
/// it shows (resolved through the skeleton's skin, see Skeleton::GetAttachment).
class Slot {
public:
    Slot(const SlotData& data, int index, Bone& bone);

    [[nodiscard]] const SlotData& data() const noexcept { return *setup; }
    [[nodiscard]] const std::string& name() const noexcept { return setup->name; }
    /// Index in the skeleton's slot list (the draw order).
    [[nodiscard]] int index() const noexcept { return slotIndex; }
    [[nodiscard]] Bone& bone() const noexcept { return *owner; }

    /// Multiplies the attachment's picture (with the component's tint). Colour timelines overwrite it.
    Color color = Color::white();
    /// Name of the shown attachment; empty for none.
    std::string attachmentName;

    /// Resets colour and attachment to the setup state.
    void SetToSetupPose();

private:
    const SlotData* setup;
    int slotIndex;
    Bone* owner;
};

}  // namespace Engine
