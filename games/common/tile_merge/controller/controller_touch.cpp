/*
 * Turns touches into moves. OnTouchBegan takes the piece and switches input off; a piece that can
 * rotate is not lifted until the finger has strayed far enough, and a release before that rotates
 * it. IsShapeMatch fills currentMatchGrids for the highlight and for Drop. Input comes back
 * through OnRotateComplete after a rotation, through EnableUserOp after PutBack, and at the end of
 * the turn after a drop, if the next piece fits.
 */
#include <algorithm>
#include <cmath>

#include "games/common/tile_merge/controller/controller.h"
#include "shell/core/audio_manager.h"

namespace TileMerge {
namespace {

/// A touch on a pair that strays less than this is a tap.
constexpr float DRAG_START_DISTANCE = 10;
constexpr float DROP_SETTLE_SECONDS = 0.15F;

}  // namespace

void Controller::OnTouchBegan(Vec2 worldPos) {
    PieceView* shape = GetShapeByIndex(TRAY_SLOT);
    if (!canOperate || !shape || !shape->GetBounds().Contains(worldPos) || !CanTake(*shape)) return;
    canOperate = false;
    currentShape = shape;
    if (!shape->CanRotate()) PickUp(worldPos);
}

bool Controller::CanTake(const PieceView& shape) const {
    if (guideMode && shape.ShapePositionIndex() != CurrentGuideInfo().shapeIndex) return false;
    return shape.Opacity() >= 1 && !shape.IsRotating() && (shape.IsEnabled() || TakesDisabled(shape));
}

void Controller::PickUp(Vec2 worldPos) {
    currentShape->OnSelectShape(layout.shapeLayer->WorldToLocal(worldPos));
    AudioManager::Instance().PlayPick();
}

void Controller::OnTouchMoved(Vec2 currentWorldPos, Vec2 deltaPos, Vec2 deltaAll) {
    if (!currentShape) return;
    if (currentShape->IsSelected()) {
        currentShape->SetPosition(currentShape->Position() + deltaPos);
        // Called for its effect on currentMatchGrids, which the next call reads.
        IsShapeMatch();
        HighlightGridForMatch();
    } else if (deltaAll.Length() >= DRAG_START_DISTANCE) {
        PickUp(currentWorldPos);
    }
}

void Controller::OnTouchEnded() {
    if (!currentShape) return;
    if (!currentShape->IsSelected()) {
        AudioManager::Instance().PlayPick();
        currentShape->DoShapeRotate();
        currentShape = nullptr;
    } else if (IsShapeMatch()) {
        Drop();
    } else {
        PutBack();
        EnableUserOp();
    }
}

// The piece's first tile picks the anchor: the first free cell, in the geometry's order, within
// snapDistance on both axes. With a distance of 50, a gap of (49, -30) snaps and one of (50, 0)
// does not. The other cells follow from the anchor, and an empty list means no match.
bool Controller::IsShapeMatch() {
    const Board board = GetBoard();
    const Vec2 firstTile =
        layout.gridBgLayer->WorldToLocal(currentShape->GetBlocks().front()->WorldPosition());
    const auto cells = setup.geometry.cells;
    const auto anchor = std::ranges::find_if(cells, [&](Coords cell) {
        const Vec2 gap = CellCentre(cell) - firstTile;
        return std::max(std::abs(gap.x), std::abs(gap.y)) < setup.snapDistance && board.IsAvailable(cell);
    });

    currentMatchGrids.clear();
    if (anchor != cells.end()) currentMatchGrids = board.CellsCovered(currentShape->GetShapeInfo(), *anchor);
    // In the guide a fit counts only on the marked cells.
    if (guideMode && !IsSameList(currentMatchGrids, guideHighlightGrids)) currentMatchGrids.clear();
    return !currentMatchGrids.empty();
}

void Controller::HighlightGridForMatch() {
    // The guide marks its targets in the same way, and those must stay.
    if (guideMode) return;
    for (const auto& grid : layout.gridBgLayer->Children<CellView>()) {
        if (std::ranges::find(currentMatchGrids, grid->GetCoords()) != currentMatchGrids.end()) {
            grid->ShowMatch();
        } else {
            grid->HideMatch();
        }
    }
}

void Controller::UnHighlightAllGrids() {
    currentMatchGrids.clear();
    HighlightGridForMatch();
}

void Controller::Drop() {
    currentShape->StopAllTweens();
    auto cell = currentMatchGrids.begin();
    for (const auto& block : currentShape->GetBlocks()) {
        // The tiles have to leave the piece before it is destroyed below.
        block->SetParent(*layout.blockLayer);
        block->OnPlaced();
        block->SetPosition(CellCentre(*cell));
        block->SetScale(1);
        AssignCell(*block, *cell++);
        QueueForMerge(*block);
    }
    currentShape->Destroy();
    UnHighlightAllGrids();

    // Needs the old piece gone, or it finds the tray taken and deals nothing. OnShapeChanged then
    // saves the tray at the end of this frame, as BeginTurn requires, and BeginTurn must read the
    // queue before CheckNextAction empties it.
    FillShapes();
    OnShapeChanged();
    BeginTurn();
    PlayDropSound();
    if (guideMode) HideGuide();
    CheckNextAction(DROP_SETTLE_SECONDS);
}

// Does not turn input on, which is left to the caller; OnGiveUp uses it with or without a piece in
// hand.
void Controller::PutBack() {
    if (currentShape) currentShape->BackToPos();
    currentShape = nullptr;
    UnHighlightAllGrids();
}

}  // namespace TileMerge
