/*
 * Registers two games, both played by the same type of player, as a side effect of initialising a
 * constant.
 */
#include "benchmarks/support/whole_game.h"
#include "shell/core/game_config.h"
#include "shell/core/scene_controller.h"
#include "tests/support/players/tile_merge_player.h"

[[maybe_unused]] const bool REGISTERED = RegisterWholeGames(
    PlayWith<TileMergePlayer>, {{"Zanth", SceneController::GAME_ZANTH, GameConfig::GAME_ZANTH},
                                {"Tavrel", SceneController::GAME_MERGED, GameConfig::GAME_MERGED}});
