/*
 * Checks how sound effects and music are played. A sound effect gets its own clone under the
 * manager, removed after the clip's length in scaled time, while music restarts on one lasting
 * source. The tests put their own rows in the manager's sound table, then count its children as
 * the game runs. The time scale is global state, so the test that changes it sets it back to 1.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "game/Components/Manager/AudioManager.h"
#include "game/Components/Manager/MainController.h"
#include "tests/fixtures/GameWorld.h"

using namespace Engine;
using namespace Components::Manager;

namespace {

struct AudioManagerTest : ::testing::Test {
    GameWorld game;
    AudioManager* audio = MainController::Instance()->AudioManager();
    // 22050 samples at 22050 per second on one channel last exactly 1 s.
    std::shared_ptr<const AudioClip> oneSecond =
        AudioClip::FromSamples("beep", std::vector<float>(22050, 0.1f), 22050, 1);

    /// The one-shot clones now under the manager (its two keyed sources are not counted).
    int Voices() const { return audio->transform()->childCount() - 2; }
    AudioSource* Music() const {
        return audio->transform()->Find("Music")->gameObject()->GetComponent<AudioSource>();
    }
};

TEST_F(AudioManagerTest, ACloneLivesTheClipLengthInScaledTime) {
    audio->soundDatas = {{SoundType::Hit, oneSecond}};
    struct Case {
        float timeScale;
        double aliveAt;  // real seconds at which the clone still exists
        double goneAt;
    };
    // The clip's 1 s takes 1 / scale real seconds: 0.5 at scale 2, checked at 0.45 and 0.55, and
    // about 0.33 at scale 3, checked at 0.3 and 0.37.
    for (const Case& c : {Case{1.0f, 0.95, 1.05}, Case{2.0f, 0.45, 0.55}, Case{3.0f, 0.3, 0.37}}) {
        Time::SetTimeScale(c.timeScale);
        audio->PlaySound(SoundType::Hit);
        ASSERT_EQ(Voices(), 1);
        game.Run(c.aliveAt);
        EXPECT_EQ(Voices(), 1) << "scale " << c.timeScale;
        game.Run(c.goneAt - c.aliveAt);
        EXPECT_EQ(Voices(), 0) << "scale " << c.timeScale;
    }
    Time::SetTimeScale(0.0f);
    audio->PlaySound(SoundType::Hit);
    game.Run(3.0);
    EXPECT_EQ(Voices(), 1) << "paused: the clip has ended but its silent clone waits";
    // Children 0 and 1 are the manager's lasting sources, so the first clone is child 2.
    EXPECT_FALSE(audio->transform()->GetChild(2)->gameObject()->GetComponent<AudioSource>()->isPlaying());
    Time::SetTimeScale(1.0f);
    // No scaled time passed during the pause, so the clone still has its full second to live.
    game.Run(1.05);
    EXPECT_EQ(Voices(), 0);
}

TEST_F(AudioManagerTest, SoundsOverlapAndOnlyTheFirstRowOfATypePlays) {
    auto other = AudioClip::FromSamples("other", std::vector<float>(100, 0.1f), 22050, 1);
    audio->soundDatas = {{SoundType::Hit, oneSecond}, {SoundType::Hit, other}};
    audio->PlaySound(SoundType::Hit);
    audio->PlaySound(SoundType::Hit);
    audio->PlaySound(SoundType::GetCoin);  // no row: nothing
    ASSERT_EQ(Voices(), 2);
    // Children 2 and 3 are the two clones; both must carry the first row's clip.
    for (int i = 2; i < 4; ++i)
        EXPECT_EQ(audio->transform()->GetChild(i)->gameObject()->GetComponent<AudioSource>()->clip(),
                  oneSecond);
}

TEST_F(AudioManagerTest, ChangeMusicRestartsTheTrackAndAMissingTypeKeepsTheMusic) {
    audio->ChangeMusic(MusicType::Main);
    ASSERT_TRUE(Music()->isPlaying());
    game.Run(0.5);
    EXPECT_GT(Music()->time(), 0.4f);
    audio->ChangeMusic(MusicType::Main);
    // Asking for the track that is already playing starts it again: its time falls from over 0.4 s
    // to 0 before another frame runs.
    EXPECT_EQ(Music()->time(), 0.0f);
    // With no rows left, the Fight track cannot be found, and the call must leave the playing
    // music alone.
    audio->musicDatas.clear();
    audio->ChangeMusic(MusicType::Fight);
    game.Run(0.1);
    EXPECT_TRUE(Music()->isPlaying());
}

}  // namespace
