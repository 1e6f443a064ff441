#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace Engine {

class AudioModule;

/// Plays one clip at a time, once or looping. Sound runs in real time: the time scale does not
/// slow it or pause it. A source plays only while its object is active and it is enabled; disabling
/// stops it. Copies (Instantiate) take the settings and start silent.
class AudioSource final : public Behaviour {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);

    [[nodiscard]] const std::shared_ptr<const AudioClip>& clip() const noexcept { return clipValue; }
    /// Changes the clip; a source that was playing stops.
    void SetClip(std::shared_ptr<const AudioClip> value);
    /// Read when Play starts: a looping source plays until stopped.
    [[nodiscard]] bool loop() const noexcept { return looping; }
    void SetLoop(bool value) noexcept { looping = value; }
    /// 0 (silent) to 1 (full); values outside are clamped.
    [[nodiscard]] float volume() const noexcept { return volumeValue; }
    void SetVolume(float value);
    /// Play when the source becomes enabled and active (false unless set).
    [[nodiscard]] bool playOnAwake() const noexcept { return autoPlay; }
    void SetPlayOnAwake(bool value) noexcept { autoPlay = value; }

    /// Starts the clip from its beginning (again, if it was playing). Without a clip, on a disabled
    /// or inactive source, or without an AudioModule it logs an error and plays nothing.
    void Play();
    /// Silences the source and rewinds it.
    void Stop();
    /// True from Play until Stop or, for a source that does not loop, until the clip's length has passed.
    [[nodiscard]] bool isPlaying() const noexcept { return playing; }
    /// Seconds into the clip of the current pass (0 when not playing).
    [[nodiscard]] float time() const noexcept { return static_cast<float>(playedSec); }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioModule;
    /// Finds the running AudioModule and registers with it.
    void Attach();
    /// Module step: real seconds of the frame pass for a playing source.
    void Advance(double realSec);

    // Settings, copied with the component.
    std::shared_ptr<const AudioClip> clipValue;
    bool looping = false;
    float volumeValue = 1.0f;
    bool autoPlay = false;
    // Runtime state, never copied.
    AudioModule* module = nullptr;  // set while enabled and registered
    bool playing = false;
    bool playingLoop = false;
    double playedSec = 0.0;
    int voice = -1;
};

}  // namespace Engine
