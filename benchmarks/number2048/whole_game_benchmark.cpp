/*
 * Registers whole games of the two number games, both played by NumberPlayer, as a side effect of
 * initialising the constant below.
 */
#include "benchmarks/support/whole_game.h"
#include "shell/core/game_config.h"
#include "shell/core/scene_controller.h"
#include "tests/support/players/number_player.h"

[[maybe_unused]] const bool REGISTERED = RegisterWholeGames(
    PlayWith<NumberPlayer>, {{"Vadiv2048", SceneController::GAME_SHOOT_2048, GameConfig::GAME_SHOOT_2048},
                             {"Drop2048", SceneController::GAME_DROP2048_SCENE, GameConfig::GAME_DROP_2048}});
