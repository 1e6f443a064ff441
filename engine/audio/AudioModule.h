#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Module.h"

namespace Engine {

class AudioBackend;
class AudioClip;
class AudioSource;
class Runtime;

/// The audio layer of the frame: keeps the enabled sources, advances their playing time by real
/// frame time (input step, so a clip played in frame N has played one frame at frame N+1), and
/// hands their sound to a backend: SDL2_mixer on the device, or a silent one.
class AudioModule final : public Module {
public:
    explicit AudioModule(std::unique_ptr<AudioBackend> backend);
    ~AudioModule() override;
    AudioModule(const AudioModule&) = delete;
    AudioModule& operator=(const AudioModule&) = delete;

    /// Adds the module to the runtime (or returns the one already there): silent when headless;
    /// otherwise on the audio device, or silent after one error line when the device cannot open.
    static AudioModule& Install(Runtime& runtime, bool headless);

    /// "SDL2_mixer" or "null".
    [[nodiscard]] std::string_view backendName() const noexcept;
    /// Sample frames per second of the output (a nominal rate when silent).
    [[nodiscard]] int sampleRate() const noexcept;
    /// True when the sound reaches a device.
    [[nodiscard]] bool audible() const noexcept;
    /// Enabled sources that are playing now.
    [[nodiscard]] int playingCount() const noexcept;

    /// Holds the sound while the game is away (a hidden window, an app in the background).
    void SetPaused(bool paused);

    void Input() override;

private:
    friend class AudioSource;
    void Register(AudioSource& source);
    void Unregister(AudioSource& source);
    int StartVoice(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume);
    void StopVoice(int voice);
    void SetVoiceVolume(int voice, float volume);

    std::unique_ptr<AudioBackend> output;
    std::vector<AudioSource*> sources;  // enabled sources; each removes itself in OnDisable
};

}  // namespace Engine
