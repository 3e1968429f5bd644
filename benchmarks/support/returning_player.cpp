#include "benchmarks/support/returning_player.h"

#include "platform/desktop/stand_ins/local_consent.h"
#include "shell/core/game_config.h"
#include "tools/playtest/playtest.h"

void BecomeReturningPlayer(Playtest& app) {
    using namespace GameConfig;
    for (const std::string game : {GAME_ZANTH, GAME_MERGED, GAME_1010, GAME_SHOOT_2048, GAME_DROP_2048}) {
        app.GetStore().SetInt("KEY_GUIDE_DONE_" + game, 1);
    }
    app.GetStore().SetString(LocalConsent::KEY_ANSWER, "accepted");
}
