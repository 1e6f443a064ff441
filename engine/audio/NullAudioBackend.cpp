#include "engine/audio/NullAudioBackend.h"

namespace Engine {

int NullAudioBackend::Start(const std::shared_ptr<const AudioClip>& /*clip*/, bool /*loop*/,
                            float /*volume*/) {
    return -1;
}

void NullAudioBackend::Stop(int /*voice*/) {}

void NullAudioBackend::SetVolume(int /*voice*/, float /*volume*/) {}

}  // namespace Engine
