/*
 * Drives the app through its scenes as a user would, by pressing named buttons and waiting for the
 * result. `BeginTour` has to come first, as it launches the app; then each `Visit` enters a stop,
 * tries its buttons, plays and returns to the hub. The table in `TourStops` supplies the functions
 * that enter and play.
 */
#include "benchmarks/tour/tour.h"

#include "benchmarks/support/returning_player.h"
#include "games/watersort/data/data_water_utils.h"
#include "games/watersort/rules/game_solver.h"
#include "games/watersort/rules/water_level_config.h"
#include "shell/core/scene_controller.h"
#include "tests/support/players/block_player.h"
#include "tests/support/players/number_player.h"
#include "tests/support/players/tile_merge_player.h"

namespace {

/// Long enough for a dialog to come in, and for a scene's opening or a game's ending to play out.
constexpr double DIALOG_SECONDS = 1;
constexpr double SCENE_SECONDS = 4;

void CloseAnyDialog(Playtest& app) {
    // Having nothing to close is normal, as a button need not open a dialog.
    if (!app.Has("OnClickClose")) return;
    app.Press("OnClickClose");
    app.Wait(DIALOG_SECONDS);
}

// Plays until the button that marks the end is there. Dialogs that come up on the way are
// answered, or they would stay in front of the game.
void PlayBlocks(Playtest& app) {
    constexpr int PATIENCE_STEPS = 10'000;
    constexpr double STEP_SECONDS = 0.5;
    BlockPlayer player(app);
    for (int step = 0; !app.Has("dialogLayer/OnClickDefaultBonus"); ++step) {
        // The limit turns a game that hangs into an error. At half a second or more a step, it is
        // reached after at least 5,000 seconds of play.
        if (step == PATIENCE_STEPS) throw PlaytestError("the game does not end");
        const bool moved = player.MakeMove();
        // Without a move, the longer wait gives a dialog or an animation time to finish.
        app.Wait(moved ? STEP_SECONDS : DIALOG_SECONDS);
        for (const char* wayOn : {"dialogLayer/OnClickGet", "dialogLayer/OnClickClose"}) {
            if (!app.Has(wayOn)) continue;
            // The button is there before its dialog has come in fully, so the press waits.
            app.Wait(DIALOG_SECONDS);
            app.Press(wayOn);
        }
    }
}

// Solves the current level in advance, then pours as the solution says. A level that cannot be
// read or solved throws at `value`.
void PlayWater(Playtest& app) {
    using namespace GameWaterSort;
    constexpr double POUR_SECONDS = 2.5;
    const int level = DataWaterUtils::GetCurrentLevel();
    const auto moves = GameSolver::SolveLevel(WaterLevelConfig::GetLevelStr(level).value()).value();
    for (const GameSolver::MoveDef& move : moves) {
        // The first press picks the bottle to pour from, the second the one to pour into.
        app.Press("Bottle_" + std::to_string(move.sourceIndex));
        app.Press("Bottle_" + std::to_string(move.destIndex));
        app.Wait(POUR_SECONDS);
    }
    // The level must have moved on by now; if it has not, some press had no effect and the visit
    // would measure the wrong thing.
    if (DataWaterUtils::GetCurrentLevel() == level) throw PlaytestError("the level was not solved");
}

// Drops the result of the game, so that the function fits the `play` field of a `Stop`.
template <class Player>
void PlayWith(Playtest& app) {
    Player(app).PlayToTheEnd();
}

}  // namespace

std::vector<Stop> TourStops() {
    using namespace SceneController;
    // The lambdas capture nothing, so they convert to the plain function pointers that a `Stop`
    // holds.
    return {
        {INDEX_SCENE, GotoIndexScene, {"OnClickDaily", "OnClickCoinItem", "OnClickRank"}, [](Playtest&) {}},
        {GAME_ZANTH,
         [] { GotoGameZanth(false); },
         {"OnClickOptions", "OnClickDailyTask", "OnClickCoinItem"},
         PlayWith<TileMergePlayer>},
        {GAME_MERGED, [] { GotoGameMerged(false); }, {"OnClickOptions"}, PlayWith<TileMergePlayer>},
        {GAME_1010, [] { GotoGame1010(false); }, {"OnClickOptions", "OnClickQuest"}, PlayBlocks},
        {GAME_SHOOT_2048,
         [] { GotoGameShoot2048(false); },
         {"OnClickOptions", "OnClickShowNext"},
         PlayWith<NumberPlayer>},
        {GAME_DROP2048_SCENE,
         [] { GotoGameDrop2048(false); },
         {"OnTapPauseLayer", "OnClickOptions"},
         PlayWith<NumberPlayer>},
        {GAME_WATER_SORT, GotoGameWaterSort, {"OnClickOptions", "OnClickThemes"}, PlayWater},
    };
}

void BeginTour(Playtest& app) {
    // Comes before the launch, so that the app starts with this player's state.
    BecomeReturningPlayer(app);
    app.Launch();
    app.Wait(SCENE_SECONDS);
    CloseAnyDialog(app);
}

void Visit(Playtest& app, const Stop& stop) {
    stop.enter();
    app.Wait(SCENE_SECONDS);
    CloseAnyDialog(app);
    for (const std::string& button : stop.buttons) {
        app.Press(button);
        app.Wait(DIALOG_SECONDS);
        CloseAnyDialog(app);
    }
    stop.play(app);
    // Lets the ending play out before the scene is left.
    app.Wait(SCENE_SECONDS);
    SceneController::GotoIndexScene();
    app.Wait(DIALOG_SECONDS);
}
