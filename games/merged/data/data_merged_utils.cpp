/*
 * Creates the merge data under the id `GAME_MERGED`, adding no state.
 */
#include "games/merged/data/data_merged_utils.h"

#include "shell/core/game_config.h"

namespace GameMerged {

MergedData::MergedData() : MergeGameData(GameConfig::GAME_MERGED) {}

}  // namespace GameMerged
