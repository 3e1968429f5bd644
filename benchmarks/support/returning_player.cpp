/*
 * Writes into the app's store what a player would have left there, without playing.
 */
#include "benchmarks/support/returning_player.h"

#include "platform/desktop/stand_ins/local_consent.h"
#include "shell/core/game_config.h"
#include "tools/playtest/playtest.h"

void BecomeReturningPlayer(Playtest& app) {
    using namespace GameConfig;
    // Far enough for the levels with the most bottles.
    constexpr int SOLVED_WATER_LEVELS = 1000;
    for (const std::string game : {GAME_ZANTH, GAME_MERGED, GAME_SHOOT_2048, GAME_DROP_2048}) {
        app.GetStore().SetInt("KEY_GUIDE_DONE_" + game, 1);
    }
    // The block puzzle has no guide key in the loop above; what is stored for it is a list of
    // unlocked shapes.
    app.GetStore().SetString("KEY_1010_UNLOCK_SHAPES", "1100");
    app.GetStore().SetInt("KEY_WATER_MAX_COMPLETE_LEVEL", SOLVED_WATER_LEVELS);
    app.GetStore().SetString(LocalConsent::KEY_ANSWER, "accepted");
}
