/*
 * Builds the full-screen ad and runs its playback. Show lays out the card and hands over the
 * listener, Start reports the ad as shown and launches the Play coroutine, and the buttons act
 * while that coroutine waits. The `playing` flag decides between the outcomes: completion, skip
 * and playback error each go through Stop, which clears it, so only one of them is reported.
 * Closing is a separate last step that removes the screen.
 */
#include "services/Ads/RewardVideoScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/YieldInstruction.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/Ads/AdServiceState.h"
#include "services/Ui/DialogBuilder.h"
#include "services/Ui/DialogColors.h"

namespace Services::Ads {
namespace {

using Ui::DialogBuilder;
using Ui::DialogColors;

constexpr Engine::Color kFilm{0.05f, 0.06f, 0.09f, 1.0f};
constexpr Engine::Color kPoster{0.20f, 0.36f, 0.62f, 1.0f};

}  // namespace

void RewardVideoScreen::Show(std::shared_ptr<RewardAdInteractionListener> listener) {
    Engine::GameObject* root = DialogBuilder::Open(kName);
    root->GetComponent<Engine::Image>()->color = kFilm;
    Engine::Transform* parent = root->transform();
    auto* screen = root->AddComponent<RewardVideoScreen>();
    // Must be set before Start runs, since Start already reports OnAdShow through it.
    screen->listener = std::move(listener);

    DialogBuilder::Panel(parent, "Poster", {0.0f, 120.0f}, {1000.0f, 1200.0f}, kPoster);
    DialogBuilder::Caption(parent, "Headline", "示例广告", 96, {0.0f, 380.0f}, {900.0f, 160.0f});
    DialogBuilder::Caption(parent, "Pitch", "这是广告网络的替身视频\n不会播放真实广告", 44, {0.0f, 120.0f},
                           {900.0f, 200.0f});
    Engine::Text* badge = DialogBuilder::Caption(parent, "Badge", "广告", 32, {-460.0f, 880.0f},
                                                 {120.0f, 60.0f}, DialogColors::Quiet);
    screen->countdown = DialogBuilder::Caption(parent, kCountdown, "", 40, {0.0f, 880.0f}, {500.0f, 80.0f});
    DialogBuilder::Panel(parent, "ProgressTrack", {0.0f, -500.0f}, {1000.0f, 12.0f}, DialogColors::Quiet);
    screen->progress =
        DialogBuilder::Panel(parent, "Progress", {0.0f, -500.0f}, {1000.0f, 12.0f}, DialogColors::Brand);
    screen->progress->type = Engine::ImageType::Filled;
    screen->progress->fillMethod = Engine::FillMethod::Horizontal;
    screen->progress->SetFillAmount(0.0f);
    screen->skip =
        DialogBuilder::Choice(parent, kSkipButton, "跳过", {400.0f, 880.0f}, {200.0f, 90.0f},
                              DialogColors::Quiet, [screen = Engine::Ref(screen)] { screen->Skip(); });
    screen->close =
        DialogBuilder::Choice(parent, kCloseButton, "关闭 ×", {400.0f, 880.0f}, {200.0f, 90.0f},
                              DialogColors::Brand, [screen = Engine::Ref(screen)] { screen->Close(); });
    // Skip and close share one position; close stays hidden until Stop swaps the two.
    screen->close->gameObject()->SetActive(false);
    // The top row keeps to the top of a long screen, where a video ad's controls are.
    const std::initializer_list<Engine::Component*> topRow{badge, screen->countdown.get(), screen->skip.get(),
                                                           screen->close.get()};
    for (Engine::Component* top : topRow) DialogBuilder::KeepToTop(top);
    // A tap only reports the event: playback goes on, and Stop leaves the bar in place.
    DialogBuilder::Choice(
        parent, kBarButton, "立即下载", {0.0f, -700.0f}, {800.0f, 140.0f}, DialogColors::Warn,
        [screen = Engine::Ref(screen)] { screen->Tell(&RewardAdInteractionListener::OnAdVideoBarClick); });
}

void RewardVideoScreen::Start() {
    Tell(&RewardAdInteractionListener::OnAdShow);
    StartCoroutine(Play());
}

Engine::Routine RewardVideoScreen::Play() {
    // Taking the flag clears it, so a scripted error hits one ad and the next one plays normally.
    const bool breaksOff = std::exchange(AdServiceState::Get().playbackError, false);
    // Counts 6 down to 1, one real second each. A skip during the wait clears `playing`, and the
    // loop then ends after one more progress update.
    for (int left = kVideoSec; left > 0 && playing; --left) {
        countdown->text = std::to_string(left) + " 秒后视频结束";
        co_yield Engine::WaitForSecondsRealtime(1.0f);
        // The second just played counts as done: 1/6 after the first wait (left = 6), 6/6 after
        // the last (left = 1).
        progress->SetFillAmount(static_cast<float>(kVideoSec - left + 1) / static_cast<float>(kVideoSec));
        // A scripted error strikes after the first second, unless the player skipped during it.
        if (breaksOff && playing) {
            Stop("视频播放出错");
            Tell(&RewardAdInteractionListener::OnVideoError);
        }
    }
    // Still true only if neither a skip nor an error ended the video, so the reward needs the full
    // run.
    if (playing) EndVideo();
}

void RewardVideoScreen::Stop(const char* line) {
    playing = false;
    countdown->text = line;
    skip->gameObject()->SetActive(false);
    close->gameObject()->SetActive(true);
}

void RewardVideoScreen::EndVideo() {
    Stop("视频已结束");
    Tell(&RewardAdInteractionListener::OnVideoComplete);
    // Called directly because Tell takes only events without arguments. The reward follows
    // OnVideoComplete; skipping or an error brings none.
    if (listener) listener->OnRewardArrived(true, 0, "");
}

void RewardVideoScreen::Skip() {
    // A tap that comes after the video has ended must not report a second outcome.
    if (!playing) return;
    Stop("已跳过");
    Tell(&RewardAdInteractionListener::OnVideoSkip);
}

void RewardVideoScreen::Close() {
    Tell(&RewardAdInteractionListener::OnAdClose);
    Destroy(gameObject());
}

void RewardVideoScreen::Tell(void (RewardAdInteractionListener::*event)()) {
    // An ad shown without a listener plays the same way, with its events dropped.
    if (listener) (listener.get()->*event)();
}

}  // namespace Services::Ads
