#pragma once

#include <string>

class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// Plays a packaged clip once, over whatever is playing. `path` has no ending: "Audios/click".
    virtual void Play(const std::string& path) = 0;
};

class SilentAudio final : public AudioOutput {
public:
    void Play(const std::string& /*path*/) override {}
};
