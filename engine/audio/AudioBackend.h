#pragma once

#include <memory>
#include <string_view>

namespace Engine {

class AudioClip;

/// Where the audio module sends sound: the audio device, or nowhere. Playing time is kept by the
/// module, so a backend only starts and stops voices.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    /// A short name for logs and tests.
    [[nodiscard]] virtual std::string_view name() const noexcept = 0;
    /// Sample frames per second of the output: clips made at this rate play without resampling.
    [[nodiscard]] virtual int sampleRate() const noexcept = 0;
    /// False when nothing is heard, so clips need never be made at all.
    [[nodiscard]] virtual bool audible() const noexcept = 0;
    /// Starts the clip from its beginning at volume 0..1; returns a voice id, or -1 when nothing sounds.
    virtual int Start(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) = 0;
    /// Silences a voice; a voice that has already ended is ignored.
    virtual void Stop(int voice) = 0;
    /// Changes the volume (0..1) of a voice that still sounds.
    virtual void SetVolume(int voice, float volume) = 0;
    /// Holds every voice where it is (the game is away), or lets them go on.
    virtual void SetPaused(bool paused) = 0;
};

}  // namespace Engine
