/*
 * Makes moves through one helper for each kind of game. For tiles, blocks and numbers it also
 * compares the game before and after, so that a gesture without effect does not count. `GoOn`
 * repeats an attempt, a pause and a clearing of the way until a move is taken or its tries run
 * out.
 */
#include "tests/whole_app/harness/steady_player.h"

#include <algorithm>

#include "games/block1010/controller/game1010_controller.h"
#include "tests/whole_app/harness/app_fault.h"
#include "tests/whole_app/harness/screen.h"

using namespace SceneController;

namespace {

/// Generous, because the one move that a guide allows is found by chance.
constexpr int PATIENCE_TRIES = 1000;
// Over 1000 tries this makes 250 seconds of waiting before `GoOn` gives up.
constexpr double PAUSE_SECONDS = 0.25;

bool IsWayOut(const Button* button) {
    const std::string& name = button->Name();
    return name == "OnClickClose" || name == "OnClose" || name == "OnCancelGoods";
}

bool StartsGame(const Button* button) {
    return button->Name().starts_with("OnPlay");
}

}  // namespace

SteadyPlayer::SteadyPlayer(Playtest& app, std::uint64_t seed)
    : app(app), random(seed), tiles(app, seed), blocks(app), numbers(app, seed), water(app, seed) {}

// Compares the piece in the tray slot before and after the move. The game is tested again in
// between, because the move may have ended it.
bool SteadyPlayer::TryTileMove() {
    const Handle<TileMerge::Controller> game = tiles.Game();
    const Handle<Node> piece = game->GetShapeByIndex(TileMerge::TRAY_SLOT);
    return tiles.MakeMove() && game && game->GetShapeByIndex(TileMerge::TRAY_SLOT) != piece.Get();
}

bool SteadyPlayer::TryBlockMove() {
    const Handle<Node> tray = app.Get("shapeLayer");
    // A copy, so that the shapes offered before the move can be checked after it. One that is gone
    // or has another parent shows that the move was taken.
    const auto offered = tray->Children();
    const auto hasLeft = [&](const Handle<Node>& shape) { return !shape || shape->Parent() != tray.Get(); };
    return blocks.MakeMove() && tray && std::ranges::any_of(offered, hasLeft);
}

bool SteadyPlayer::TryNumberMove() {
    const Handle<NumberGameController> game = numbers.Game();
    return numbers.MakeMove() && game && !game->PlayableBlock();
}

// Does nothing while the app is paused or a dialog is up. A move broken off by a `PlaytestError`
// counts as not taken, and the pointer is lifted so that the next move does not begin with it
// down.
bool SteadyPlayer::TryMove() {
    if (app.GetEngine().IsPaused() || TopDialog(app)) return false;
    const std::string scene = app.Scene();
    try {
        if (scene == GAME_ZANTH || scene == GAME_MERGED) return TryTileMove();
        if (scene == GAME_SHOOT_2048 || scene == GAME_DROP2048_SCENE) return TryNumberMove();
        if (scene == GAME_1010) return TryBlockMove();
        return scene == GAME_WATER_SORT && water.MakeMove();
    } catch (const PlaytestError&) {
        // What the player reached for has gone, or been covered, in the middle of the move.
        app.Up();
        return false;
    }
}

void SteadyPlayer::ClearTheWay() {
    Node* dialog = TopDialog(app);
    std::vector<Button*> buttons = ReachableButtons(app, dialog ? *dialog : app.GetEngine().Root());
    // Without a dialog, or with one that can be closed, only buttons that close something or start
    // a game are kept. A dialog with no way out keeps all its buttons, since one of them must be
    // used to get past it.
    if (!dialog || std::ranges::any_of(buttons, IsWayOut)) {
        std::erase_if(buttons, [](const Button* button) { return !IsWayOut(button) && !StartsGame(button); });
    }
    if (!buttons.empty()) {
        app.Press(*random.Pick(buttons));
    } else if (dialog) {
        // This is the middle of the scene, the same point at which `TopDialog` found the dialog.
        app.Tap({});
    }
}

void SteadyPlayer::GoOn() {
    for (int tries = 0; tries < PATIENCE_TRIES; ++tries) {
        if (TryMove()) return;
        app.Wait(PAUSE_SECONDS);
        ClearTheWay();
    }
    const Node* dialog = TopDialog(app);
    throw AppFault("the player cannot go on in " + app.Scene() +
                   (dialog ? ", behind " + dialog->Name() : ""));
}
