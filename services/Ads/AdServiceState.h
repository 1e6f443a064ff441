#pragma once

#include <optional>
#include <string>
#include <utility>

#include "services/Ads/AdConfig.h"

namespace Services::Ads {

/// What the stand-in ad network remembers for the process, and the scripted answers waiting.
struct AdServiceState {
    std::optional<AdConfig> config;
    bool started = false;
    int adsLoaded = 0;
    std::optional<std::string> startFailure;
    std::optional<std::pair<int, std::string>> loadError;
    bool playbackError = false;

    /// The state of this process.
    static AdServiceState& Get();
};

}  // namespace Services::Ads
