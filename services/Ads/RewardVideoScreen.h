#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "services/Ads/RewardAdInteractionListener.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Services::Ads {

/// The stand-in ad on screen: a full-screen card over everything with a countdown in real time, a
/// skip button, the ad's download bar, and a close button once the video has ended or was skipped.
/// Its events go to the interaction listener the ad had when it was shown.
class RewardVideoScreen : public Engine::Behaviour {
public:
    static constexpr const char* kName = "RewardVideoAd";
    static constexpr const char* kSkipButton = "SkipBtn";
    static constexpr const char* kCloseButton = "CloseBtn";
    static constexpr const char* kBarButton = "DownloadBar";
    /// The line that counts the video down and then tells how it ended.
    static constexpr const char* kCountdown = "Countdown";
    /// Seconds the stand-in video plays.
    static constexpr int kVideoSec = 6;

    static void Show(std::shared_ptr<RewardAdInteractionListener> listener);

    void Start() override;

private:
    Engine::Routine Play();
    /// Ends the playing video with a line in place of the countdown; only the close button is left.
    void Stop(const char* line);
    void EndVideo();
    void Skip();
    void Close();
    void Tell(void (RewardAdInteractionListener::*event)());

    std::shared_ptr<RewardAdInteractionListener> listener;
    Engine::Ref<Engine::Text> countdown;
    /// How much of the video has played.
    Engine::Ref<Engine::Image> progress;
    Engine::Ref<Engine::Button> skip;
    Engine::Ref<Engine::Button> close;
    bool playing = true;
};

}  // namespace Services::Ads
