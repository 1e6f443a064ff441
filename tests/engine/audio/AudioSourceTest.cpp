/*
 * Plays clips through sources, first on the silent backend, where stepping the runtime moves
 * playback, then on the mixer with SDL's dummy driver. A source needs a clip, an active object and
 * an installed module before Play takes effect; otherwise it logs an error and stays silent. The
 * module counts the voices that play, which lets the tests see that stopping, disabling and
 * destroying reach the backend. The last tests drive the mixer backend directly, where voices fade
 * out on the device's thread and must be waited for.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "tests/support/LogCapture.h"

using namespace Engine;

namespace {

// Half a second of mono sound.
std::shared_ptr<const AudioClip> HalfSecondClip(const char* name = "beep") {
    return AudioClip::FromSamples(name, std::vector<float>(22050, 0.1f), 44100, 1);
}

// Play is left to the caller, and a null clip is passed on as it is, which the refusal test relies
// on.
AudioSource* MakeSource(const std::shared_ptr<const AudioClip>& clip, bool loop = false) {
    auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
    source->SetClip(clip);
    source->SetLoop(loop);
    return source;
}

/// Sets SDL's audio driver for one test and puts the old value back.
class AudioDriverScope {
public:
    explicit AudioDriverScope(const char* driver) {
        // The old value is copied into a string before setenv runs, because the pointer from
        // getenv may not outlive a change to the environment.
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) previous = old;
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    // The tests declare this scope before the runtime or mixer, so those shut down first, while
    // the chosen driver is still set.
    ~AudioDriverScope() {
        if (previous.empty())
            unsetenv("SDL_AUDIODRIVER");
        else
            setenv("SDL_AUDIODRIVER", previous.c_str(), 1);
    }

private:
    // Stays empty when the variable was not set, which tells the destructor to remove it again.
    std::string previous;
};

struct SilentAudio : ::testing::Test {
    Runtime runtime;
    // Must follow the runtime: members are initialised in declaration order, and the module is
    // installed into that runtime.
    AudioModule& audio = AudioModule::Install(runtime, true);
};

TEST_F(SilentAudio, HeadlessInstallIsSilentAndInstallsOnce) {
    EXPECT_EQ(audio.backendName(), "null");
    EXPECT_EQ(&AudioModule::Install(runtime, true), &audio);
}

TEST(AudioSourceTiming, AClipThatDoesNotLoopStopsAfterItsLengthOfRealTimeWhateverTheTimeScale) {
    // Scale 0 would hold a clip for ever and scale 3 would end it after 10 frames if playback
    // followed scaled time.
    for (float scale : {1.0f, 0.0f, 3.0f}) {
        Runtime runtime;
        AudioModule::Install(runtime, true);
        AudioSource* source = MakeSource(HalfSecondClip());
        Time::SetTimeScale(scale);
        source->Play();
        int frames = 0;
        // The cap of 100 frames turns a clip that never ends into a failed count instead of a
        // hang.
        while (source->isPlaying() && frames < 100) {
            runtime.Step();
            ++frames;
            if (frames == 15) {
                EXPECT_NEAR(source->time(), 0.25f, 1e-4f) << "scale " << scale;
            }
        }
        EXPECT_EQ(frames, 30) << "scale " << scale;  // 0.5 s at 60 frames a second
        EXPECT_EQ(source->time(), 0.0f);
    }
}

TEST_F(SilentAudio, ALoopingClipPlaysOnAndItsTimeWraps) {
    AudioSource* source = MakeSource(HalfSecondClip(), true);
    source->Play();
    // 1.25 s of a 0.5 s clip is two full passes and half of a third, so the time reads 0.25.
    runtime.StepSeconds(1.25);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.25f, 1e-3f);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(audio.playingCount(), 0);
}

TEST_F(SilentAudio, PlayAgainRestartsFromTheBeginningAndAChangedClipStops) {
    AudioSource* source = MakeSource(HalfSecondClip());
    source->Play();
    // Without the restart the two waits would add up to 0.6 s and the 0.5 s clip would have ended.
    runtime.StepSeconds(0.3);
    source->Play();
    EXPECT_EQ(source->time(), 0.0f);
    runtime.StepSeconds(0.3);
    EXPECT_TRUE(source->isPlaying());  // 0.3 s into the restarted pass
    source->SetClip(HalfSecondClip("other"));
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(SilentAudio, CopiesTakeTheSettingsAndStartSilentUnlessTheyPlayOnAwake) {
    GameObject* speaker = GameObject::CreateTemplate("speaker");
    auto* original = speaker->AddComponent<AudioSource>();
    original->SetClip(HalfSecondClip());
    original->SetVolume(0.4f);
    original->SetPlayOnAwake(true);
    runtime.Step();
    EXPECT_FALSE(original->isPlaying()) << "templates are never awoken";

    // Instantiating a component copies its whole object, and the copy is awoken inside the call,
    // so it already plays on return.
    auto* awake = Object::Instantiate(original);
    EXPECT_TRUE(awake->isPlaying());
    EXPECT_FLOAT_EQ(awake->volume(), 0.4f);

    // Turned off so that the next copy has no reason of its own to play; after 0.1 s this source
    // is still inside its 0.5 s clip, so a copied playback state would show.
    awake->SetPlayOnAwake(false);
    runtime.StepSeconds(0.1);
    auto* quiet = Object::Instantiate(awake);
    EXPECT_FALSE(quiet->isPlaying()) << "a playing source's copy does not inherit its playback";
    EXPECT_EQ(quiet->clip(), awake->clip());
    EXPECT_EQ(audio.playingCount(), 1);
}

TEST_F(SilentAudio, DisablingOrDestroyingASourceSilencesIt) {
    AudioSource* disabled = MakeSource(HalfSecondClip(), true);
    AudioSource* destroyed = MakeSource(HalfSecondClip(), true);
    disabled->Play();
    destroyed->Play();
    // Deactivating silences the source at once, while Destroy takes effect at the end of the
    // frame, hence the step before the count is read.
    disabled->gameObject()->SetActive(false);
    EXPECT_FALSE(disabled->isPlaying());
    Object::Destroy(destroyed->gameObject());
    runtime.Step();
    EXPECT_EQ(audio.playingCount(), 0);
    disabled->gameObject()->SetActive(true);
    EXPECT_FALSE(disabled->isPlaying()) << "re-enabling does not resume without playOnAwake";
}

TEST_F(SilentAudio, PlayingWithoutClipOrWhileInactiveIsRefusedWithALine) {
    LogCapture log;
    // The order of the two refusals matters, since the log lines are matched by position below.
    AudioSource* noClip = MakeSource(nullptr);
    noClip->Play();
    AudioSource* inactive = MakeSource(HalfSecondClip());
    inactive->gameObject()->SetActive(false);
    inactive->Play();
    EXPECT_FALSE(noClip->isPlaying());
    EXPECT_FALSE(inactive->isPlaying());
    ASSERT_EQ(log.Errors().size(), 2u);
    EXPECT_NE(log.Errors()[0].find("has no clip"), std::string::npos);
    EXPECT_NE(log.Errors()[1].find("disabled or inactive"), std::string::npos);
}

TEST(AudioModule, PlayingWithoutTheModuleIsRefusedWithALineAndWorksOnceItIsAdded) {
    Runtime runtime;
    LogCapture log;
    // The source exists before the module does, so Play has to look for the module at each call
    // and not just when the component is made.
    AudioSource* source = MakeSource(HalfSecondClip());
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(log.Contains("no AudioModule"));
    AudioModule& audio = AudioModule::Install(runtime, true);
    source->Play();
    EXPECT_EQ(audio.playingCount(), 1);
    runtime.StepSeconds(0.5);
    EXPECT_FALSE(source->isPlaying());
}

TEST(AudioModule, ADeviceThatCannotOpenFallsBackToSilenceWithOneLine) {
    // No SDL driver has this name, so opening the device fails and Install goes on with the null
    // backend, reporting it once.
    AudioDriverScope driver("no-such-driver");
    Runtime runtime;
    LogCapture log;
    EXPECT_EQ(AudioModule::Install(runtime, false).backendName(), "null");
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("audio device cannot open"), std::string::npos);
}

TEST(AudioModule, TheMixerPlaysFloatAndInt16ClipsOnTheDeviceWithTheSameTiming) {
    AudioDriverScope driver("dummy");
    Runtime runtime;
    LogCapture log;
    AudioModule& audio = AudioModule::Install(runtime, false);
    ASSERT_EQ(audio.backendName(), "SDL2_mixer");
    AudioSource* stereo =
        MakeSource(AudioClip::FromSamples("stereo", std::vector<float>(44100, 0.2f), 44100, 2));
    AudioSource* mono =
        MakeSource(AudioClip::FromSamples("mono", std::vector<std::int16_t>(11025, 900), 22050, 1), true);
    stereo->Play();
    mono->Play();
    mono->SetVolume(0.5f);
    EXPECT_EQ(audio.playingCount(), 2);
    runtime.StepSeconds(0.75);
    EXPECT_FALSE(stereo->isPlaying());
    EXPECT_TRUE(mono->isPlaying());
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST(MixerAudioBackend, MixesAtTheDevicesRateAndLetsAStoppedVoiceGoOnceItHasFaded) {
    AudioDriverScope driver("dummy");
    std::string error;
    auto mixer = MixerAudioBackend::Open(error);
    ASSERT_TRUE(mixer) << error;
    EXPECT_GT(mixer->sampleRate(), 0);
    EXPECT_TRUE(mixer->audible());
    auto clip = HalfSecondClip("first");
    // Both voices loop, so neither can end by itself before it is stopped.
    const int a = mixer->Start(clip, true, 1.0f);
    const int b = mixer->Start(clip, true, 0.3f);
    EXPECT_GE(a, 0);
    EXPECT_NE(a, b);
    mixer->Stop(a);
    mixer->Stop(b);
    mixer->Stop(b);  // an ended voice is ignored
    // The device's thread fades both voices out within a few buffers.
    for (int wait = 0; wait < 200 && mixer->voiceCount() > 0; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Waiting had a limit of 200 sleeps of 10 ms, so a voice that never lets go fails here after
    // about two seconds.
    EXPECT_EQ(mixer->voiceCount(), 0u);
    // A count of 1 leaves the local pointer as the one owner; a voice still holding the clip would
    // raise it.
    EXPECT_EQ(clip.use_count(), 1) << "the mixer keeps no stopped clip";
}

TEST(MixerAudioBackend, VoicesBeyondTheFirstChannelsGetMoreChannels) {
    AudioDriverScope driver("dummy");
    std::string error;
    auto mixer = MixerAudioBackend::Open(error);
    ASSERT_TRUE(mixer) << error;
    auto clip = HalfSecondClip();
    std::vector<int> voices;
    // Looping keeps the earlier voices busy, so the 40 starts cannot reuse a channel whose clip
    // has run out.
    for (int i = 0; i < 40; ++i) voices.push_back(mixer->Start(clip, true, 1.0f));
    for (int voice : voices) EXPECT_GE(voice, 0);
}

}  // namespace
