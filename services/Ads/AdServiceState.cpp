/*
 * Gives callers the one shared ad state, created on first use.
 */
#include "services/Ads/AdServiceState.h"

#include "engine/core/PerRuntime.h"

namespace Services::Ads {

AdServiceState& AdServiceState::Get() {
    static Engine::PerRuntime<AdServiceState> state{};
    return *state;
}

}  // namespace Services::Ads
