/*
 * Turns a touch into a tap, a drag or a drop of a tray shape. OnTouchBegan closes input and keeps
 * the shape in currentShape, OnTouchMoved lifts and moves it, and OnTouchEnded turns it, drops it
 * or sends it back. IsShapeMatch leaves the landing cells in currentMatchGrids, from which
 * DropShape places the blocks. Input opens again at the end of the touch or, after a tap, in
 * OnRotateComplete.
 */
#include <algorithm>
#include <utility>

#include "games/block1010/controller/game1010_controller.h"
#include "games/block1010/rules/fit.h"
#include "shell/core/audio_manager.h"

namespace {

/// A shorter drag of a turnable shape is a tap.
constexpr float DRAG_THRESHOLD = 10;

}  // namespace

void Game1010Controller::EnableUserOp() {
    // Callbacks that arrive after the give-up may still call this; input then stays closed.
    canOperate = !gameEnded;
    SaveBoardAndShape();
}

bool Game1010Controller::OnTouchBegan(Vec2 worldPos) {
    if (!CanOperate()) return true;
    const auto shapes = Shapes();
    const auto touched = std::ranges::find_if(
        shapes, [worldPos](const auto& shape) { return shape->GetBounds().Contains(worldPos); });
    if (touched == shapes.end() || !CanPick(**touched)) return true;

    DisableUserOp();
    currentShape = *touched;
    // A shape that can turn is not lifted yet, since the touch may prove to be a tap.
    if (!currentShape->CanRotate()) LiftShape(worldPos);
    return true;
}

bool Game1010Controller::CanPick(const Shape1010Sc& shape) const {
    if (guideMode && shape.ShapePositionIndex() != CurrentGuideInfo().shapeIndex) return false;
    // A dimmed shape can still be picked if it can turn, because another turn of it may fit.
    return shape.Opacity() >= 1 && (shape.IsEnabled() || shape.CanRotate()) && !shape.IsRotating();
}

void Game1010Controller::LiftShape(Vec2 worldPos) {
    currentShape->BringToFront();
    currentShape->OnSelectShape(Convert2ShapePosition(worldPos));
    AudioManager::Instance().PlayPick();
}

void Game1010Controller::OnTouchMoved(Vec2 currentWorldPos, Vec2 deltaPos, Vec2 deltaAll) {
    if (!currentShape) return;
    if (!currentShape->IsSelected()) {
        // Measured over the whole touch, not per move: two moves of 6 in one direction make 12, so
        // the second lifts the shape.
        if (deltaAll.Length() >= DRAG_THRESHOLD) LiftShape(currentWorldPos);
        return;
    }
    currentShape->SetWorldPosition(currentShape->WorldPosition() + deltaPos);
    if (IsShapeMatch()) {
        HighlightGridForMatch();
    } else {
        UnHighlightAllGrids();
    }
}

bool Game1010Controller::IsShapeMatch() {
    // The shape's first block is the anchor, converted to the grid layer's space, where the
    // landing cells are looked up.
    const Vec2 anchor =
        layout.gridBgLayer->WorldToLocal(currentShape->GetBlockLayer().ChildAt(0).WorldPosition());
    currentMatchGrids = Fit1010::LandingCells(TakenCells(), currentShape->GetShapeInfo(), anchor);
    // The tutorial accepts only the step's target; a landing elsewhere is emptied and so counts as
    // no match.
    if (guideMode &&
        !Shape1010Utils::IsSameList(currentMatchGrids, CurrentGuideInfo().targetPositionOnBoard)) {
        currentMatchGrids.clear();
    }
    return !currentMatchGrids.empty();
}

// In the tutorial the previews show the step's target instead.

void Game1010Controller::HighlightGridForMatch() {
    if (!guideMode) HighlightGrids(currentMatchGrids, currentShape->ShapeColor());
}

void Game1010Controller::UnHighlightAllGrids() {
    if (!guideMode) HighlightGrids({}, 0);
}

void Game1010Controller::OnTouchEnded(Vec2 /*deltaPos*/) {
    if (!currentShape) return;
    if (!currentShape->IsSelected()) {
        AudioManager::Instance().PlayPick();
        // Input stays closed while the shape turns, and this return skips the EnableUserOp below.
        std::exchange(currentShape, nullptr)->DoShapeRotate();
        return;
    }
    // Worked out anew, since a shape may be lifted and released without a move in between.
    if (IsShapeMatch()) {
        DropShape();
    } else {
        ReturnShape();
    }
    EnableUserOp();
}

void Game1010Controller::DropShape() {
    UnHighlightAllGrids();
    // The new drop brings its own line check, so the previous turn's pending end is called off.
    CancelTurnEnd();
    currentShape->StopAllTweens();
    // Pairs blocks and cells in order, first block with anchor cell. The list must hold one cell
    // for each block, in the order of the shape's children.
    auto cell = currentMatchGrids.begin();
    for (const auto& block : currentShape->GetBlockLayer().Children<Block1010Sc>()) {
        PutOnBoard(*block, *cell++);
    }
    std::exchange(currentShape, nullptr)->Destroy();

    FillShapes();
    OnShapeChanged();
    AudioManager::Instance().PlayDropHit();
    CheckMatchLine(LINE_CHECK_DELAY, std::exchange(currentMatchGrids, {}));
}

void Game1010Controller::ReturnShape() {
    // OnGiveUp and ShowScoreBonus call this whether or not a shape is held.
    if (!currentShape) return;
    UnHighlightAllGrids();
    std::exchange(currentShape, nullptr)->BackToPos();
    currentMatchGrids.clear();
}

void Game1010Controller::OnRotateComplete(int shapeIndex, int shapeId, int color) {
    OfferShape({shapeIndex, shapeId, color});
    EnableUserOp();
}
