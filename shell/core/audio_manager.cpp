/*
 * Turns game events into clip names and plays them by name. Every sound ends in Play, which checks
 * the player's switch and the list of packaged clips read at construction.
 */
#include "shell/core/audio_manager.h"

#include <algorithm>

#include "engine/host/audio_output.h"
#include "engine/host/resources.h"
#include "shell/core/user_data.h"

namespace {

constexpr const char* CLIP_FOLDER = "Audios/";
constexpr int LAST_MERGE_CLIP = 9;
constexpr int LAST_COMBO_CLIP = 4;
constexpr int LAST_STAR_CLIP = 9;

}  // namespace

AudioManager::AudioManager() : Service("AudioManager"), soundDic(PackagedResources().List(CLIP_FOLDER)) {}

void AudioManager::PlayMergeNumber(int number) const {
    // A number of 12 plays merge_9, and 0 plays merge_1.
    Play("merge_" + std::to_string(std::clamp(number, 1, LAST_MERGE_CLIP)));
}

void AudioManager::PlayCombo(int bonus) const {
    Play("bonus_" + std::to_string(std::clamp(bonus, 1, LAST_COMBO_CLIP)));
}

void AudioManager::PlayStarCombo(int combo) const {
    if (combo <= LAST_STAR_CLIP) Play("star_" + std::to_string(combo < 0 ? 1 : combo));
}

void AudioManager::Play(const std::string& clip) const {
    // The search relies on soundDic being sorted and holding names without the folder, which is
    // added only for playback.
    if (!UserData::IsSoundEnable() || !std::ranges::binary_search(soundDic, clip)) return;
    Engine::Current().Host().audio.Play(CLIP_FOLDER + clip);
}
