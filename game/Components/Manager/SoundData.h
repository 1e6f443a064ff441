#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "game/Components/Manager/SoundType.h"

namespace Components::Manager {

/// A row of the sound table.
struct SoundData {
    SoundType type = SoundType::StartRoad;
    std::shared_ptr<const Engine::AudioClip> clip;
};

}  // namespace Components::Manager
