#pragma once

#include <string>

#include "engine/render/Color.h"

namespace Engine {

/// Setup state of one slot: the bone it hangs on, its colour and the attachment it shows.
/// The order of slots in SkeletonData::slots() is the draw order (first drawn first).
struct SlotData {
    std::string name;
    /// Index of the bone in SkeletonData::bones().
    int bone = 0;
    Color color = Color::white();
    /// Name of the attachment shown at setup; empty for none.
    std::string attachment;
};

}  // namespace Engine
