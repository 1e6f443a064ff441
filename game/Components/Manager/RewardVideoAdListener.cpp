/*
 * Logs the stages of a rewarded video, and on a successful load stores the ad in AdManager and
 * attaches itself to receive the interaction callbacks. No reward is granted here, as the arrival
 * callback does nothing.
 */
#include "game/Components/Manager/RewardVideoAdListener.h"

#include "engine/core/Debug.h"
#include "game/Components/Manager/AdManager.h"
#include "services/Ads/RewardVideoAd.h"

namespace Components::Manager {

void RewardVideoAdListener::OnError(int code, const std::string& message) {
    Engine::Debug::LogError("AdManager:广告加载失败" + std::to_string(code) + message);
}

void RewardVideoAdListener::OnRewardVideoAdLoad(Ad ad) {
    Engine::Debug::Log("AdManager:广告已加载" + ad->ToString());
    AdManager::rewardVideoAd = ad;
    // The listener must already be owned by a shared_ptr, or shared_from_this throws
    // std::bad_weak_ptr.
    ad->SetRewardAdInteractionListener(shared_from_this());
}

void RewardVideoAdListener::OnRewardVideoCached() {
    Engine::Debug::Log("AdManager:广告已缓存");
    isCache = true;
}

// Leaves isCache alone; only the overload without an argument sets it.
void RewardVideoAdListener::OnRewardVideoCached(Ad /*ad*/) {}

void RewardVideoAdListener::OnAdShow() { Engine::Debug::Log("AdManager:广告已展示"); }

void RewardVideoAdListener::OnAdVideoBarClick() { Engine::Debug::Log("AdManager:广告已被点击"); }

void RewardVideoAdListener::OnAdClose() { Engine::Debug::Log("AdManager:广告已关闭"); }

void RewardVideoAdListener::OnVideoComplete() { Engine::Debug::Log("AdManager:视频播放完成"); }

void RewardVideoAdListener::OnVideoSkip() { Engine::Debug::Log("AdManager:视频播放跳过"); }

void RewardVideoAdListener::OnVideoError() { Engine::Debug::Log("AdManager:视频播放出错"); }

void RewardVideoAdListener::OnRewardArrived(bool /*isRewardValid*/, int /*rewardType*/,
                                            const std::string& /*extraInfo*/) {}

}  // namespace Components::Manager
