/*
 * Answers start and load requests through timers on the service host, with all results taken from
 * the shared AdServiceState. Start must have succeeded before a load can bring an ad, and it needs
 * a configuration with a non-empty application id. Scripted failures wait in the state and are
 * used up by the first request whose timer fires.
 */
#include "services/Ads/AdService.h"

#include <optional>
#include <utility>

#include "engine/core/PerRuntime.h"
#include "services/Ads/AdServiceState.h"
#include "services/Ads/RewardVideoAd.h"
#include "services/Ui/ServiceHost.h"

namespace Services::Ads {
namespace {

constexpr float kStartDelaySec = 0.3f;
constexpr float kLoadDelaySec = 0.5f;
constexpr float kCacheDelaySec = 0.6f;

}  // namespace

void AdService::Init(const AdConfig& config) { AdServiceState::Get().config = config; }

void AdService::Start(std::function<void(bool, const std::string&)> callback) {
    // The configuration is read when the delay ends, so an Init made within those 0.3 seconds
    // still counts.
    Ui::ServiceHost::Get().After(kStartDelaySec, [callback = std::move(callback)] {
        AdServiceState& state = AdServiceState::Get();
        std::string failure;
        if (auto scripted = std::exchange(state.startFailure, std::nullopt))
            failure = *scripted;
        else if (!state.config)
            failure = "the ad network was not initialised";
        else if (state.config->appId.empty())
            failure = "no application id";
        // A later failed start also clears the flag, and loads then answer kNotStarted.
        state.started = failure.empty();
        callback(state.started, failure.empty() ? "ok" : failure);
    });
}

bool AdService::IsStarted() { return AdServiceState::Get().started; }

void AdService::ScriptStartFailure(std::string message) {
    AdServiceState::Get().startFailure = std::move(message);
}

void AdService::ScriptNextLoadError(int code, std::string message) {
    AdServiceState::Get().loadError = std::make_pair(code, std::move(message));
}

void AdService::ScriptNextPlaybackError() { AdServiceState::Get().playbackError = true; }

void AdNative::LoadRewardVideoAd(const AdSlot& slot, std::shared_ptr<RewardVideoAdLoadListener> listener) {
    Ui::ServiceHost::Get().After(kLoadDelaySec, [slot, listener] {
        AdServiceState& state = AdServiceState::Get();
        // A scripted error is checked first, so it is reported even when the network has not
        // started.
        if (auto error = std::exchange(state.loadError, std::nullopt)) {
            listener->OnError(error->first, error->second);
            return;
        }
        if (!state.started) {
            listener->OnError(AdService::kNotStarted, "the ad network has not started");
            return;
        }
        // The counter rises before use, so the first ad is number 1.
        auto ad = std::make_shared<RewardVideoAd>(++state.adsLoaded, slot);
        listener->OnRewardVideoAdLoad(ad);
        // The captures keep ad and listener alive until caching ends, 0.5 + 0.6 = 1.1 seconds
        // after the request.
        Ui::ServiceHost::Get().After(kCacheDelaySec, [listener, ad] {
            listener->OnRewardVideoCached();
            listener->OnRewardVideoCached(ad);
        });
    });
}

}  // namespace Services::Ads
