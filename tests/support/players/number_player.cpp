/*
 * Plays either number game by tapping columns, for a single move or a whole game. `PlayToTheEnd`
 * repeats `MakeMove`, which wakes a waiting game, gets a column from `ChooseCol` and taps it. When
 * no move is possible it takes a bonus or lets one frame pass. The waiting loops count their
 * frames and throw PlaytestError at a limit, so a stuck game fails the test instead of hanging it.
 */
#include "tests/support/players/number_player.h"

#include "games/number2048/dialogs/dialog_over_2048.h"
#include "games/number2048/dialogs/dialog_score_bonus_2048.h"
#include "games/number2048/rules/drop2048_utils.h"
#include "games/number2048/rules/merge_rule.h"
#include "games/number2048/rules/shoot2048_utils.h"

namespace {

/// Far longer than any turn, reward or offer: a game that takes longer is stuck.
constexpr int PATIENCE_FRAMES = 60 * 60;
// Waited out before the bonus dialog's button is pressed.
constexpr double DIALOG_ENTRANCE_SECONDS = 0.6;

}  // namespace

NumberGameController& NumberPlayer::Game() const {
    const auto games = app.GetEngine().SceneCanvas().Children<NumberGameController>();
    if (games.empty()) throw PlaytestError("no number game is on the screen");
    return *games.front();
}

Node* NumberPlayer::TopDialog() const {
    const Node& layer = Game().Get("dialogLayer");
    // The last child lies on top, so with several dialogs open this is the one that takes the
    // touch.
    return layer.ChildCount() > 0 ? &layer.ChildAt(layer.ChildCount() - 1) : nullptr;
}

Vec2 NumberPlayer::PositionOf(Coords cell) const {
    // The two games lay out their cells differently, and the direction of gravity tells them
    // apart. Either function gives a place local to the board, hence the conversion to world
    // space.
    const auto place =
        Game().Shape().gravity == Gravity::UP ? Shoot2048Utils::GetBlockPos : Drop2048Utils::GetBlockPos;
    return Game().Get("Content/Board").LocalToWorld(place(cell.row, cell.col));
}

bool NumberPlayer::WaitsForTap() const {
    const Node* layer = Game().Find("Content/pauseLayer");
    return layer && layer->IsActive();
}

void NumberPlayer::Settle() {
    for (int frame = 0; !Game().PlayableBlock() && !WaitsForTap() && !TopDialog(); ++frame) {
        if (frame == PATIENCE_FRAMES) throw PlaytestError("the game does not come to rest");
        app.RunFrames(1);
    }
}

int NumberPlayer::ChooseCol(int power) {
    const NumberGameController& game = Game();
    const Blocks board = game.Board();
    std::vector<int> legal;
    std::vector<int> merging;
    for (int col = 0; col < game.Shape().colCount; ++col) {
        const auto row = NumberBoard::LandingRow(board, game.Shape(), col);
        // No landing row means that the column cannot take the block.
        if (!row || !game.IsColAllowed(col)) continue;
        legal.push_back(col);
        // The list includes the block itself, so a size of 1 means no merge, and 2 means one
        // partner.
        if (MergeRule::MatchList(board, {{*row, col}, power}).size() > 1) merging.push_back(col);
    }
    return random.Pick(merging.empty() ? legal : merging);
}

bool NumberPlayer::MakeMove() {
    if (TopDialog()) return false;
    // This tap only wakes the game. If no block is ready right after it, the result is false and a
    // later call makes the move.
    if (WaitsForTap()) Play(0);
    const BlockView* block = Game().PlayableBlock();
    if (!block) return false;
    Play(ChooseCol(block->GetPower()));
    return true;
}

int NumberPlayer::PlayToTheEnd() {
    int moves = 0;
    // The cast gives null both for no dialog and for a dialog of another kind, so the loop goes on
    // in either case.
    for (int idleFrames = 0; !dynamic_cast<DialogOver2048*>(TopDialog());) {
        if (MakeMove()) {
            ++moves;
            idleFrames = 0;
        } else if (dynamic_cast<DialogScoreBonus2048*>(TopDialog())) {
            app.Wait(DIALOG_ENTRANCE_SECONDS);
            app.Press("OnClickDefault");
        } else if (++idleFrames > PATIENCE_FRAMES) {
            throw PlaytestError("the game is stuck");
        } else {
            app.RunFrames(1);
        }
    }
    return moves;
}
