#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/PerRuntime.h"
#include "services/Ads/RewardVideoAd.h"

namespace Components::Manager {

class RewardVideoAdListener;

/// Starts the ad network's reward-video service and keeps one reward-video ad loaded and ready.
/// Placed in a scene by the scene content. No reward follows an ad.
class AdManager : public Engine::Behaviour {
public:
    /// The ad loaded last; empty at process start and once released. Shared by every AdManager.
    static inline Engine::PerRuntime<std::shared_ptr<Services::Ads::RewardVideoAd>> rewardVideoAd{};

    /// Shows the ready ad and at once requests the next one; without a cached ad, an error line.
    void ShowReward();

    void Awake() override;
    void Start() override;

private:
    /// The identifiers of the game's ad account, from the settings.
    [[nodiscard]] static std::string AppID();
    [[nodiscard]] static std::string CodeId();

    Engine::Routine FirstLoad();
    void SdkInitCallback(bool success, const std::string& message);
    void LoadReward();

    bool initSuccess = false;
    std::shared_ptr<RewardVideoAdListener> rewardVideoAdListener;
};

}  // namespace Components::Manager
