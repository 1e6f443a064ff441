/*
 * Runs the main scene's ad component through loading, caching, showing and closing a reward video,
 * and judges it mainly by the lines it logs. An ad has to be cached before it can be shown, and
 * showing it starts the load of the next. The tests step the game until an expected line appears,
 * then press the ad screen's buttons by name. Failures are scripted in the ad service ahead of the
 * step they concern: start and load before the first frame, playback before the show.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/Behaviours/ShowRewardOnClick.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Components/Manager/AdManager.h"
#include "game/Components/Manager/GameManager.h"
#include "game/Components/Manager/MainController.h"
#include "game/Components/Manager/Player.h"
#include "services/Ads/AdService.h"
#include "services/Ads/RewardVideoScreen.h"
#include "tests/fixtures/GameWorld.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UiTestDriver.h"

using namespace Engine;
using Components::Manager::AdManager;
using Components::Manager::MainController;
using Services::Ads::AdService;
using Services::Ads::RewardVideoScreen;

namespace {

// The error ShowReward logs when it has no cached ad; it asks for an ad to be loaded first.
constexpr const char* kRefusal = "AdManager:请先加载广告";

struct AdManagerTest : ::testing::Test {
    GameWorld game;
    // Built after the game, so lines logged while the world is set up are not in it.
    LogCapture log;

    /// The ad service the main scene places; it starts in the first frame, so what a test scripts
    /// before stepping reaches it.
    static AdManager* SceneAds() {
        return GameObject::Find(Content::ShowRewardOnClick::AdManagerName)->GetComponent<AdManager>();
    }
    // The whole line must match, including the ad's number. Earlier lines count too, so a wait for
    // a line that was already logged succeeds at once.
    bool Logged(const std::string& line) const {
        for (const LogCapture::Line& l : log.Lines())
            if (l.text == line) return true;
        return false;
    }
    bool WaitFor(const std::string& line, double seconds = 3.0) {
        return game.RunUntil([&] { return Logged(line); }, seconds);
    }
    static void Press(const char* button) {
        UiTestDriver::Click(GameObject::Find(button)->GetComponent<Button>());
    }
};

TEST_F(AdManagerTest, ShowsOnlyACachedAdAndLoadsTheNextAtOnce) {
    AdManager* ads = SceneAds();
    ads->ShowReward();
    EXPECT_EQ(log.Errors(), std::vector<std::string>{kRefusal}) << "nothing loaded yet";
    ASSERT_TRUE(WaitFor("广告SDK初始化成功"));
    ASSERT_TRUE(WaitFor("AdManager:广告已加载RewardVideoAd#1 (slot 900000000)"));
    ads->ShowReward();
    EXPECT_EQ(log.Errors().size(), 2u) << "loaded but not cached yet";
    ASSERT_TRUE(WaitFor("AdManager:广告已缓存"));

    // The first call uses up the cached ad, so the second, in the same frame, finds none. That is
    // the third refusal, after the one before loading and the one before caching.
    ads->ShowReward();
    ads->ShowReward();
    EXPECT_EQ(log.Errors().size(), 3u) << "the second show in a row refuses";
    ASSERT_TRUE(WaitFor("AdManager:广告已展示"));
    EXPECT_NE(GameObject::Find(RewardVideoScreen::kName), nullptr);
    EXPECT_TRUE(WaitFor("AdManager:广告已加载RewardVideoAd#2 (slot 900000000)"))
        << "the next ad is on its way";
    Press(RewardVideoScreen::kBarButton);
    EXPECT_TRUE(Logged("AdManager:广告已被点击"));
    Press(RewardVideoScreen::kSkipButton);
    EXPECT_TRUE(Logged("AdManager:视频播放跳过"));
    Press(RewardVideoScreen::kCloseButton);
    EXPECT_TRUE(Logged("AdManager:广告已关闭"));
    // Closing is logged during the press, but the screen object is gone only after a frame.
    game.runtime.Step();
    EXPECT_EQ(GameObject::Find(RewardVideoScreen::kName), nullptr);
}

TEST_F(AdManagerTest, AWatchedAdGrantsNothingAndPromisesNothing) {
    MainController* root = MainController::Instance();
    root->Player()->UpdatePlayerInfo();
    AdManager* ads = SceneAds();
    ASSERT_TRUE(WaitFor("AdManager:广告已缓存"));
    // The run's balances are noted before the show and compared after the close; the player's own
    // Coin and Spirit are expected to be 0.
    const int coins = root->GameManager()->Coins, spirit = root->GameManager()->Spirit;
    ads->ShowReward();
    // What the countdown line says over the whole video from its first frame, each change once; no line of
    // the ad may speak of a reward, since none follows.
    std::vector<std::string> countdown;
    std::set<std::string> promises;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            if (GameObject* screen = GameObject::Find(RewardVideoScreen::kName)) {
                // Scans the screen's texts for the word for "reward". Keeping the offending texts
                // in a set shows each once if the check fails.
                for (const Text* text : screen->GetComponentsInChildren<Text>())
                    if (text->text.find("奖励") != std::string::npos) promises.insert(text->text);
                const std::string& line =
                    screen->transform()->Find(RewardVideoScreen::kCountdown)->GetComponent<Text>()->text;
                // Skips an empty line and repeats, so the many frames of one second leave a single
                // entry: six numbers and the closing line make seven.
                if (!line.empty() && (countdown.empty() || countdown.back() != line))
                    countdown.push_back(line);
            }
            return Logged("AdManager:视频播放完成");
        },
        RewardVideoScreen::kVideoSec + 1.0));
    EXPECT_EQ(countdown,
              (std::vector<std::string>{"6 秒后视频结束", "5 秒后视频结束", "4 秒后视频结束",
                                        "3 秒后视频结束", "2 秒后视频结束", "1 秒后视频结束", "视频已结束"}));
    EXPECT_EQ(promises, std::set<std::string>{});
    Press(RewardVideoScreen::kCloseButton);
    EXPECT_EQ(root->GameManager()->Coins, coins);
    EXPECT_EQ(root->GameManager()->Spirit, spirit);
    EXPECT_EQ(root->Player()->Coin, 0);
    EXPECT_EQ(root->Player()->Spirit, 0);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(AdManagerTest, AFailedStartLoadsNothingAndShowRefuses) {
    // Has to come before any frame is run, because the component starts the service in the first
    // one.
    AdService::ScriptStartFailure("no network");
    AdManager* ads = SceneAds();
    game.Run(3.0);
    // The lines for a loaded, a cached and a failed ad share this prefix, so finding none means
    // that no load reported a result.
    for (const LogCapture::Line& line : log.Lines())
        EXPECT_EQ(line.text.find("AdManager:广告"), std::string::npos);
    EXPECT_FALSE(Logged("广告SDK初始化成功"));
    ads->ShowReward();
    EXPECT_EQ(log.Errors(), std::vector<std::string>{kRefusal});
}

TEST_F(AdManagerTest, ALoadErrorIsLoggedOnceAndNotRetried) {
    // Affects the next load only; a retry would meet no scripted error and could log a loaded ad
    // within the 5 s.
    AdService::ScriptNextLoadError(40020, "no fill");
    SceneAds();
    game.Run(5.0);
    // The code and the message are joined without a separator, which gives "40020no fill".
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"AdManager:广告加载失败40020no fill"});
    EXPECT_FALSE(Logged("AdManager:广告已加载RewardVideoAd#1 (slot 900000000)"));
}

TEST_F(AdManagerTest, APlaybackErrorReachesTheListenerOfTheAdShown) {
    AdManager* ads = SceneAds();
    ASSERT_TRUE(WaitFor("AdManager:广告已缓存"));
    // Scripted once the ad is cached, so that the error strikes during playback and not during
    // loading.
    AdService::ScriptNextPlaybackError();
    ads->ShowReward();
    EXPECT_TRUE(WaitFor("AdManager:视频播放出错"));
    EXPECT_FALSE(Logged("AdManager:视频播放完成"));
    // The screen stays up after a playback error and still has to be closed by its button.
    Press(RewardVideoScreen::kCloseButton);
    EXPECT_TRUE(Logged("AdManager:广告已关闭"));
}

}  // namespace
