/*
 * Plays the water puzzle by reading the bottles into a solver position and tapping out the
 * solution pour by pour. `MakeMove` acts only while the game takes input and the bottles are at
 * rest and within reach. It puts down a lifted bottle, makes the pour that `NextPour` returns, or
 * restarts a level that has no solution left. The plan lasts from call to call, and is replaced
 * once the bottles no longer match it.
 */
#include "tests/support/players/water_player.h"

#include <algorithm>

#include "games/watersort/controller/game_water_controller.h"
#include "games/watersort/rules/pour_rules.h"
#include "tools/playtest/inspection.h"

using namespace GameWaterSort;

namespace {

std::vector<Handle<TubeSc>> Bottles(const Playtest& app) {
    std::vector<Handle<TubeSc>> bottles = app.Get("bottleLayer").Children<TubeSc>();
    // Solver moves name bottles by index and `Pour` looks them up by place in this list, so the
    // two have to agree, whatever the order of the nodes.
    std::ranges::sort(bottles, {}, [](const Handle<TubeSc>& bottle) { return bottle->GetBottleIndex(); });
    return bottles;
}

SortLevelInfo PositionOf(const std::vector<Handle<TubeSc>>& bottles) {
    SortLevelInfo position;
    position.capacity = WaterConfig::MAX_HEIGHT;
    for (const Handle<TubeSc>& bottle : bottles) {
        for (const WaterRun& run : bottle->State().runs) {
            // One entry for each unit of water: a run of height 2 gives its colour twice.
            position.colorInfo.insert(position.colorInfo.end(), run.height, run.color);
        }
        position.AddEmptyBottles(1);
    }
    return position;
}

}  // namespace

std::optional<GameSolver::MoveDef> WaterPlayer::NextPour(const SortLevelInfo& position) {
    const GameSolver::GameState now(position);
    // A plan is only ever filled together with `planStart`, so testing for an empty plan first
    // guards the dereference.
    if (plan.empty() || planStart->GetPrintStr() != now.GetPrintStr()) {
        const auto solution = GameSolver::SolveLevel(position);
        // Nothing comes back both for a hopeless position and for one already solved; `MakeMove`
        // tells them apart.
        if (!solution || solution->empty()) return std::nullopt;
        plan.assign(solution->begin(), solution->end());
        planStart = now;
    }
    const GameSolver::MoveDef pour = plan.front();
    plan.pop_front();
    // Moves the expected position on before the pour is made. If the pour then fails to happen,
    // the next comparison differs and a new solution is sought.
    planStart->DoMove(pour);
    return pour;
}

bool WaterPlayer::Pour(int source, int target) {
    const auto bottles = Bottles(app);
    for (const int index : {source, target}) {
        // The handle is tested just before its use, so a bottle that has gone since the list was
        // made is passed over.
        if (bottles[index]) app.Tap(WorldCentre(*bottles[index]));
    }
    return std::ranges::any_of(bottles, [](const auto& bottle) { return bottle && bottle->IsPouring(); });
}

bool WaterPlayer::MakeMove() {
    const auto& game = app.Get<GameWaterController>(GameWaterController::NAME);
    const auto bottles = Bottles(app);
    const int count = static_cast<int>(bottles.size());
    const auto isAtRest = [this](const Handle<TubeSc>& bottle) {
        return !bottle->State().IsBusy() && !WhyUnreachable(app.GetEngine(), *bottle);
    };
    if (count == 0 || !game.CanOperate() || !std::ranges::all_of(bottles, isAtRest)) return false;
    if (!GuideSteps(game.GetPlayingLevel()).empty()) {
        // Drawn in its own statement, because the order in which arguments are evaluated is
        // unspecified and one seed has to give one game. Both draws may name the same bottle.
        const int source = random.Range(0, count);
        return Pour(source, random.Range(0, count));
    }

    const auto lifted =
        std::ranges::find_if(bottles, [](const auto& bottle) { return bottle->IsSelected(); });
    if (lifted != bottles.end()) {
        // With a bottle still lifted, the first tap of a pour would count as its target. Putting
        // it down is no pour, hence false.
        app.Press(**lifted);
        return false;
    }
    const SortLevelInfo position = PositionOf(bottles);
    if (const auto pour = NextPour(position)) return Pour(pour->sourceIndex, pour->destIndex);
    // A completed level also has no next pour, but must not be restarted.
    if (!GameSolver::GameState(position).IsGameComplete()) app.Press("OnClickRestart");
    return false;
}
