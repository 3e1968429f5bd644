#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/host/audio_output.h"

class Resources;
struct Mix_Chunk;

/// Plays the packaged WAV clips, or nothing when there is no audio device. The device is opened and
/// each clip read when first needed, so that neither delays the first picture.
class MixerAudio final : public AudioOutput {
public:
    /// `resources` must outlive it.
    explicit MixerAudio(const Resources& resources) : resources(resources) {}
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;
    ~MixerAudio() override;

    void Play(const std::string& path) override;
    /// Counts real time. After a long silence the device is closed until the next sound, because an
    /// open one wakes the process dozens of times a second.
    void Advance(double seconds);

private:
    enum class Device { CLOSED, OPEN, ABSENT };
    struct ClipDeleter {
        void operator()(Mix_Chunk* clip) const;
    };

    static Device OpenDevice();
    void CloseDevice();
    /// Null for a clip that cannot be read, which is reported once.
    Mix_Chunk* Clip(const std::string& path);

    const Resources& resources;
    Device device = Device::CLOSED;
    double silentSeconds = 0;
    std::map<std::string, std::unique_ptr<Mix_Chunk, ClipDeleter>> clips;
};
