/*
 * Plays either tile-merging game by drag and tap, one piece at a time. `PlayToTheEnd` alternates
 * `Settle`, which waits until the game takes input or a dialog opens, with `MakeMove`, which drops
 * the piece on a random legal cell. `MakeMove` refuses while a dialog is open; clearing dialogs is
 * left to `PlayToTheEnd`. The loops are bounded, so a game that stalls throws PlaytestError
 * instead of hanging the test.
 */
#include "tests/support/players/tile_merge_player.h"

#include "games/common/dialogs/game_over_dialog.h"

namespace {

using TileMerge::PieceView;

/// Long enough for a piece to be lifted, and to be turned.
constexpr double LIFT_SECONDS = 0.12;
constexpr double TURN_SECONDS = 0.2;
/// Far enough for a touch to be a drag.
constexpr Vec2 NUDGE{0, 20};
/// No turn takes this long, and no game.
constexpr int PATIENCE_FRAMES = 1200;
constexpr int PATIENCE_STEPS = 100'000;

}  // namespace

Node* TileMergePlayer::TopDialog() const {
    const Node& layer = Game().Get("dialogLayer");
    return layer.ChildCount() > 0 ? &layer.ChildAt(layer.ChildCount() - 1) : nullptr;
}

void TileMergePlayer::HoldOver(Coords cell, Vec2 miss) {
    const PieceView& piece = app.Get<PieceView>("shapeLayer/Shape_0");
    const Vec2 grip = piece.WorldPosition();
    // Tile 0 is the reference for aiming, here and in `ChooseCell`: a cell stands for the place
    // where tile 0 goes.
    const Vec2 firstTile = piece.GetBlockPosOfSelected(piece.GetShapeInfo().coordsList[0]);
    app.Down(grip);
    // The touch has to become a drag and the piece has to finish its lift before the final move,
    // which assumes the lifted position.
    app.Move(grip + NUDGE);
    app.Wait(LIFT_SECONDS);
    // The held piece floats LIFT above the pointer, so the pointer stays that much lower. A `miss`
    // of {10, 0} leaves tile 0 ten units to the right of the cell's centre.
    app.Move(Game().GetGrid(cell)->WorldPosition() + miss - firstTile - Vec2{0, PieceView::LIFT});
}

void TileMergePlayer::Drop(Coords cell, Vec2 miss) {
    HoldOver(cell, miss);
    app.Up();
}

void TileMergePlayer::Turn() {
    app.Tap(app.Where("shapeLayer"));
    app.Wait(TURN_SECONDS);
}

void TileMergePlayer::Settle() {
    const TileMerge::Controller& game = Game();
    const Node& dialogs = game.Get("dialogLayer");
    for (int frame = 0; !game.CanOperate() && dialogs.ChildCount() == 0; ++frame) {
        if (frame == PATIENCE_FRAMES) throw PlaytestError("the game does not come to rest");
        app.RunFrames(1);
    }
}

std::optional<Coords> TileMergePlayer::ChooseCell(const TileMerge::PieceShape& shape) {
    const TileMerge::Board board = Game().GetBoard();
    std::vector<Coords> cells;
    for (const Coords cell : Game().GetGeometry().cells) {
        // An empty list means that the shape does not fit with tile 0 on this cell.
        if (!board.CellsCovered(shape, cell).empty()) cells.push_back(cell);
    }
    return cells.empty() ? std::nullopt : std::optional(random.Pick(cells));
}

bool TileMergePlayer::MakeMove() {
    const Handle<PieceView> piece = Game().GetShapeByIndex(TileMerge::TRAY_SLOT);
    if (!piece || !Game().CanOperate() || TopDialog()) return false;
    // The number of shapes limits the turns: with four, the piece is tried as it lies and after
    // one, two and three turns. The handle is tested each round because frames run during a turn,
    // and the piece may be gone after them.
    for (std::size_t turns = 0; piece && turns < Game().GetGeometry().shapes.size(); ++turns) {
        if (const std::optional<Coords> cell = ChooseCell(piece->GetShapeInfo())) {
            Drop(*cell);
            return true;
        }
        Turn();
    }
    return false;
}

int TileMergePlayer::PlayToTheEnd() {
    int moves = 0;
    for (int step = 0; step < PATIENCE_STEPS; ++step) {
        Settle();
        const Node* dialog = TopDialog();
        // Looks at the whole layer and not just its top, so another dialog above the game-over one
        // does not hide it.
        if (Game().Get("dialogLayer").Children<GameOverDialog>().size() == 1) return moves;
        if (!dialog) {
            // `Settle` has returned with no dialog open, so the game does take input. A refusal
            // here means that no turn of the piece fits, although the game has not ended.
            if (!MakeMove()) throw PlaytestError("the game waits for a move that cannot be made");
            ++moves;
            continue;
        }
        // A revive runs out by itself, and so does a coin reward.
        app.Wait(1);
        // Looked up again, because the dialog may have closed or given way to another during that
        // second.
        if (dialog = TopDialog(); dialog && dialog->Name() == "DialogLevelUp") app.Press("OnClickContinue");
    }
    throw PlaytestError("the game does not end");
}
