/*
 * Plays the block puzzle by rating the legal placements of the enabled tray shapes and dragging
 * the best one into place. `MakeMove` checks that the tray can be reached, lets `ConsiderShape`
 * carry the best move from shape to shape, and gives it to `Drop`, which lifts and aims through
 * `Hold`. While a tutorial step is on show, only placements on its marked cells compete. No plan
 * is kept between calls, so each move starts from the board as it then is.
 */
#include "tests/support/players/block_player.h"

#include <algorithm>
#include <optional>

#include "games/block1010/controller/game1010_controller.h"
#include "games/block1010/rules/fit.h"
#include "games/block1010/rules/line_clearing.h"

namespace {

struct Move {
    int slot = 0;
    Coords anchor;
    int worth = 0;
};

/// Full lines count most, and then lying snugly against blocks and edges.
int WorthOf(CellSet taken, const std::vector<Coords>& cells) {
    // A single cell in the corner of an empty board touches two edges and is worth 2. Where it
    // completes a row at combo 1, with the cell below it free, it touches two edges and one block
    // and is worth 3 + 20 = 23.
    constexpr int LINE_WORTH = 20;
    int touching = 0;
    for (const auto [row, col] : cells) {
        for (const Coords next : {Coords{row - 1, col}, {row + 1, col}, {row, col - 1}, {row, col + 1}}) {
            if (!Fit1010::IsAvailable(taken, next)) ++touching;
        }
    }
    // `taken` is a copy. The cells go in only after the count, so that a shape does not count its
    // own cells as neighbours.
    for (const Coords cell : cells) {
        taken.Insert(cell);
    }
    return touching + LINE_WORTH * PlanCrushWave(taken, cells).combo;
}

/// The tutorial's step that is on show; null outside it.
const GuideInfo* ShownGuideStep(const Playtest& app) {
    if (!app.Has("guideTitle")) return nullptr;
    const auto& titles = Guide1010Utils::GUIDE_TITLE;
    // A title's place in GUIDE_TITLE is also its step's place in GUIDE_CONFIG.
    return &Guide1010Utils::GUIDE_CONFIG.at(std::ranges::find(titles, app.Text("guideTitle")) -
                                            titles.begin());
}

void ConsiderShape(const Shape1010Sc& shape, const CellSet& taken, const GuideInfo* guide,
                   std::optional<Move>& best) {
    for (int row = 0; row < Utils1010::ROWS; ++row) {
        for (int col = 0; col < Utils1010::COLS; ++col) {
            const auto cells = Fit1010::CellsAt(taken, shape.GetShapeInfo(), {row, col});
            // No cells means that the shape does not fit here.
            if (cells.empty() || (guide && !Shape1010Utils::IsSameList(cells, guide->targetPositionOnBoard)))
                continue;
            const Move move{shape.ShapePositionIndex(), {row, col}, WorthOf(taken, cells)};
            // On a tie the earlier find stays: the earlier shape, then the lower row, then the
            // lower column.
            if (!best || move.worth > best->worth) best = move;
        }
    }
}

}  // namespace

Shape1010Sc& BlockPlayer::ShapeIn(int slot) const {
    return app.Get<Shape1010Sc>("shapeLayer/Shape_" + std::to_string(slot));
}

void BlockPlayer::Hold(int slot, Coords anchor) {
    constexpr Vec2 NUDGE{0, 20};
    const Shape1010Sc& shape = ShapeIn(slot);
    const Vec2 anchorOffset = shape.GetBlockPosOfSelected(shape.GetShapeInfo().coordsList.front());
    const Vec2 grip = shape.WorldPosition();
    app.Down(grip);
    // The small move turns the touch into a drag. The shape then needs SCALE_DURING to reach its
    // held size, for which the offset is measured.
    app.Move(grip + NUDGE);
    app.Wait(Shape1010Sc::SCALE_DURING);
    // The pointer aims the shape's first block, not its centre: if that block lies 30 to the left,
    // the offset is -30 and the pointer goes 30 to the right of the cell. The held shape floats
    // LIFT above the pointer, which therefore stays that much lower.
    app.Move(app.Where("gridBgLayer") + Utils1010::GetBlockPos(anchor) - anchorOffset -
             Vec2{0, Shape1010Sc::LIFT});
}

void BlockPlayer::Drop(int slot, Coords anchor) {
    Hold(slot, anchor);
    app.Up();
}

bool BlockPlayer::MakeMove() {
    const Game1010Controller* game = Game1010Controller::InScene();
    if (!game || !game->CanOperate()) return false;
    // Whatever lies over the tray, such as a dialog, would take the touch in its place.
    const Node* touched = Input::HitTest(app.GetEngine().Root(), app.Where("shapeLayer"));
    if (touched != app.Find("ShapeTouchListner")) return false;

    const CellSet taken = game->TakenCells();
    std::optional<Move> best;
    const Shape1010Sc* turnable = nullptr;
    for (const auto& shape : app.Get("shapeLayer").Children<Shape1010Sc>()) {
        if (!shape->IsEnabled()) continue;
        ConsiderShape(*shape, taken, ShownGuideStep(app), best);
        // A turn is the last resort, taken only if no enabled shape can be placed. One call makes
        // one turn, and the next call rates the shape as it then lies.
        if (shape->CanRotate()) turnable = shape.Get();
    }
    if (best) {
        Drop(best->slot, best->anchor);
    } else if (turnable) {
        app.Tap(turnable->WorldPosition());
    }
    return best || turnable;
}
