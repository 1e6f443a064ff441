#pragma once

#include <functional>
#include <string>

#include "services/Ads/AdConfig.h"
#include "services/Ads/AdNative.h"

namespace Services::Ads {

/// Stand-in for the ad network's reward-video service: it starts, loads stand-in ads after a short
/// delay and plays them full screen with a countdown, a skip and a close button. Answers arrive on
/// the main thread, in real time. Tests script a failed start, a load error or a playback error.
class AdService {
public:
    /// Network error codes of the stand-in.
    static constexpr int kNotStarted = 40000;

    /// Takes the configuration; returns at once.
    static void Init(const AdConfig& config);
    /// Starts the network; `callback` hears the outcome once, a short while later.
    static void Start(std::function<void(bool success, const std::string& message)> callback);
    [[nodiscard]] static bool IsStarted();
    [[nodiscard]] static AdNative CreateAdNative() { return {}; }

    /// Test script: the next start fails with this message.
    static void ScriptStartFailure(std::string message);
    /// Test script: the next load fails with this code and message.
    static void ScriptNextLoadError(int code, std::string message);
    /// Test script: the next ad shown breaks off with a playback error.
    static void ScriptNextPlaybackError();
};

}  // namespace Services::Ads
