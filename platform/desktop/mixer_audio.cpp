/*
 * Plays short sounds through SDL_mixer, opening the audio device on demand. Play resets the
 * silence count and opens a closed device, then takes the clip from a cache that is filled on
 * first use. Advance adds up the time since the last Play and closes the device once the limit is
 * reached, which also empties the cache.
 */
#include "platform/desktop/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/core.h>

#include "engine/host/log.h"
#include "engine/host/resources.h"

namespace {

constexpr int SAMPLE_RATE = 44100;
/// Like the clips, which would otherwise be kept at twice their size.
constexpr int CHANNELS = 1;
constexpr int BUFFER_SAMPLES = 1024;
constexpr int VOICES = 24;
constexpr int ANY_VOICE = -1;
/// Longer than any clip, and than most players think about a move.
constexpr double SILENT_SECONDS_BEFORE_CLOSING = 15;

}  // namespace

MixerAudio::~MixerAudio() {
    CloseDevice();
}

void MixerAudio::Advance(double seconds) {
    silentSeconds += seconds;
    if (silentSeconds >= SILENT_SECONDS_BEFORE_CLOSING) CloseDevice();
}

void MixerAudio::CloseDevice() {
    // ABSENT is left alone too, so a device that failed to open is not tried again.
    if (device != Device::OPEN) return;
    device = Device::CLOSED;
    clips.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::ClipDeleter::operator()(Mix_Chunk* clip) const {
    Mix_FreeChunk(clip);
}

void MixerAudio::Play(const std::string& path) {
    silentSeconds = 0;
    if (device == Device::CLOSED) device = OpenDevice();
    Mix_Chunk* clip = device == Device::OPEN ? Clip(path) : nullptr;
    if (!clip) return;
    // With every voice busy, the oldest sound makes way: it has all but died away.
    if (Mix_PlayChannel(ANY_VOICE, clip, 0) < 0) Mix_PlayChannel(Mix_GroupOldest(ANY_VOICE), clip, 0);
}

MixerAudio::Device MixerAudio::OpenDevice() {
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (started &&
        Mix_OpenAudioDevice(SAMPLE_RATE, MIX_DEFAULT_FORMAT, CHANNELS, BUFFER_SAMPLES, nullptr, 0) == 0) {
        Mix_AllocateChannels(VOICES);
        return Device::OPEN;
    }
    LogDebug(fmt::format("No audio device, so the app is silent ({})", SDL_GetError()));
    // Gives back the subsystem's count when only the mixer failed to open.
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return Device::ABSENT;
}

Mix_Chunk* MixerAudio::Clip(const std::string& path) {
    // A clip that fails to load stays in the map as null, so later calls neither read it nor log
    // it again until CloseDevice clears the map.
    const auto [entry, isNew] = clips.try_emplace(path);
    if (isNew) {
        const std::string file = resources.Read(path + ".wav").value_or("");
        entry->second.reset(
            Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1));
        if (!entry->second) LogError(fmt::format("Cannot read the sound {}", path));
    }
    return entry->second.get();
}
