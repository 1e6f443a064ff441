/*
 * Starts the ad service and keeps a reward ad requested ahead of its use. Awake launches a routine
 * that waits for initSuccess; Start configures the service, whose callback sets that flag and so
 * releases the first load. After that, each successful ShowReward requests the following ad
 * itself.
 */
#include "game/Components/Manager/AdManager.h"

#include "engine/core/Debug.h"
#include "engine/core/YieldInstruction.h"
#include "game/Components/Manager/ConfigManager.h"
#include "game/Components/Manager/MainController.h"
#include "game/Components/Manager/RewardVideoAdListener.h"
#include "services/Ads/AdService.h"

namespace Components::Manager {
namespace {

/// The network's codes for Wi-Fi, 3G and 4G.
constexpr int kWifi = 4;
constexpr int kNetwork3G = 3;
constexpr int kNetwork4G = 5;
/// The network's value for a vertical ad.
constexpr int kVertical = 0;

}  // namespace

std::string AdManager::AppID() { return MainController::Instance()->ConfigManager()->settings->adAppId; }

std::string AdManager::CodeId() { return MainController::Instance()->ConfigManager()->settings->adCodeId; }

void AdManager::Awake() { StartCoroutine(FirstLoad()); }

Engine::Routine AdManager::FirstLoad() {
    // If the service reports a failed start, the flag stays false and no first ad is requested.
    co_yield Engine::WaitUntil([this] { return initSuccess; });
    LoadReward();
}

void AdManager::Start() {
    Services::Ads::AdConfig config;
    config.appId = AppID();
    config.appName = "Lumeko";
    config.useMediation = false;
    config.debug = true;
    config.themeStatus = 0;
    config.allowShowNotify = true;
    config.supportMultiProcess = false;
    config.directDownloadNetworkType = {kWifi, kNetwork3G, kNetwork4G};
    Services::Ads::AdService::Init(config);
    // The service may answer after this object is destroyed, so the callback holds a Ref and tests
    // it.
    Engine::Ref<AdManager> self(this);
    Services::Ads::AdService::Start([self](bool success, const std::string& message) {
        if (self) self->SdkInitCallback(success, message);
    });
}

void AdManager::SdkInitCallback(bool success, const std::string& /*message*/) {
    initSuccess = success;
    if (success) Engine::Debug::Log("广告SDK初始化成功");
}

void AdManager::LoadReward() {
    if (auto& ad = *rewardVideoAd) {
        ad->Dispose();
        ad.reset();
    }
    const Services::Ads::AdSlot slot{.codeId = CodeId(),
                                     .supportDeepLink = true,
                                     .imageAcceptedWidth = 1080,
                                     .imageAcceptedHeight = 1920,
                                     .userId = "user123",
                                     .orientation = kVertical};
    // Each request gets its own listener, so ShowReward never reads the cache flag of an earlier
    // ad.
    rewardVideoAdListener = std::make_shared<RewardVideoAdListener>();
    Services::Ads::AdService::CreateAdNative().LoadRewardVideoAd(slot, rewardVideoAdListener);
}

void AdManager::ShowReward() {
    const std::shared_ptr<Services::Ads::RewardVideoAd> ad = *rewardVideoAd;
    // The ad is shared by all managers but the listener belongs to this one, so an ad can exist
    // while this manager has no listener yet.
    if (!ad || !rewardVideoAdListener || !rewardVideoAdListener->isCache) {
        Engine::Debug::LogError("AdManager:请先加载广告");
        return;
    }
    ad->ShowRewardVideoAd();
    LoadReward();
}

}  // namespace Components::Manager
