#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "game/Components/Manager/MusicType.h"

namespace Components::Manager {

/// A row of the music table.
struct MusicData {
    MusicType type = MusicType::Main;
    std::shared_ptr<const Engine::AudioClip> clip;
};

}  // namespace Components::Manager
