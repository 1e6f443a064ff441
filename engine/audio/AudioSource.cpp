/*
 * Plays a clip by keeping two things in step: a voice in the module, which makes the sound, and a
 * playing time, which decides when the clip is over. Play starts both, the module feeds Advance
 * with real time, and Stop resets both. Attach sets the module pointer, on enabling or later from
 * Play, and OnDisable clears it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioModule.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"

namespace Engine {
namespace {
// Frame times are sums of float deltas; a clip whose end is due within this margin has ended.
constexpr double kDueMargin = 1e-6;
}  // namespace

AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      clipValue(other.clipValue),
      looping(other.looping),
      volumeValue(other.volumeValue),
      autoPlay(other.autoPlay) {}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> value) {
    if (value == clipValue) return;
    // Stops before the swap, because Advance measures the playing time against clipValue and
    // relies on it being set.
    Stop();
    clipValue = std::move(value);
}

void AudioSource::SetVolume(float value) {
    volumeValue = std::clamp(value, 0.0f, 1.0f);
    if (module) module->SetVoiceVolume(voice, volumeValue);
}

void AudioSource::Play() {
    if (!clipValue) {
        Debug::LogError("AudioSource on '" + name() + "' has no clip to play");
        return;
    }
    if (!module && isActiveAndEnabled()) Attach();  // the module may have been added after OnEnable
    if (!module) {
        Debug::LogError(
            "AudioSource on '" + name() + "' cannot play '" + clipValue->name() +
            (isActiveAndEnabled() ? "': no AudioModule runs" : "': the source is disabled or inactive"));
        return;
    }
    // Ends the previous voice while its id is still known; otherwise it would sound on under the
    // new one.
    Stop();
    playing = true;
    // Fixes the loop choice for this run, so voice and clock agree even if SetLoop is called
    // meanwhile.
    playingLoop = looping;
    voice = module->StartVoice(clipValue, playingLoop, volumeValue);
}

void AudioSource::Stop() {
    if (module) module->StopVoice(voice);
    voice = -1;
    playing = false;
    playedSec = 0.0;
}

void AudioSource::Advance(double realSec) {
    playedSec += realSec;
    const double length = clipValue->length();
    if (playedSec + kDueMargin < length) return;
    // Keeps the overshoot: 2.1 s into a 2 s loop becomes 0.1 s.
    if (playingLoop)
        playedSec = std::fmod(playedSec, length);
    else
        Stop();
}

void AudioSource::Attach() {
    module = Runtime::Exists() ? Runtime::Current().GetModule<AudioModule>() : nullptr;
    if (module) module->Register(*this);
}

void AudioSource::OnEnable() {
    Attach();
    if (autoPlay && clipValue) Play();
}

void AudioSource::OnDisable() {
    // Has to come before the pointer is cleared, since Stop silences the voice through the module.
    Stop();
    if (module) module->Unregister(*this);
    module = nullptr;
}

}  // namespace Engine
