/*
 * Holds the board and the tray as scene nodes: tiles are children of blockLayer, the piece is a
 * child of shapeLayer, and GetBoard builds a fresh position for the rules from those nodes.
 * OnShapeChanged works out at the end of the frame whether the piece fits. The refresh also runs
 * here: GiveRefresh decides when, RefreshTray stores and shows it, and refreshPending stays set
 * until the new piece stands in the tray.
 */
#include <algorithm>

#include "engine/host/random.h"
#include "engine/motion/tweens.h"
#include "games/common/dialogs/revive_dialog.h"
#include "games/common/tile_merge/controller/controller.h"
#include "games/common/tile_merge/rules/constants.h"
#include "games/common/tile_merge/rules/dealing.h"
#include "shell/core/audio_manager.h"
#include "shell/ui/widgets/effects.h"

namespace TileMerge {
namespace {

constexpr float REFRESH_SHRINK_SECONDS = 0.5F;
/// From the start of the old piece's shrinking to the start of the new one's growing.
constexpr float REFRESH_GAP_SECONDS = 1;
constexpr float REFRESH_GROW_SECONDS = 0.5F;

// Goes through the layer's children and passes over those of other types; the first on the cell
// wins, and null means none.
template <class View>
View* FindOnCell(const Node& layer, Coords cell) {
    for (int index = 0; index < layer.ChildCount(); ++index) {
        auto* view = dynamic_cast<View*>(&layer.ChildAt(index));
        if (view && view->GetCoords() == cell) return view;
    }
    return nullptr;
}

}  // namespace

void Controller::InitGrids() {
    for (const Coords cell : setup.geometry.cells) {
        AddGridView(*layout.gridBgLayer, {GetGridName(cell), CellCentre(cell)})
            .SetPosition(cell.row, cell.col);
    }
}

void Controller::AddBlocks(const std::vector<Tile>& tiles) {
    for (const auto& [cell, power] : tiles) {
        AddBlockView(*layout.blockLayer, {GetGridName(cell), CellCentre(cell)})
            .InitBlock(cell.row, cell.col, power);
    }
}

// Coordinates and name must change together: GetBlock searches by the first, GetBlockSc by the
// second.
void Controller::AssignCell(TileView& block, Coords cell) {
    block.SetCoords(cell);
    block.SetName(GetGridName(cell));
}

void Controller::ClearAround(Coords centre) {
    for (const Coords cell : setup.geometry.BlastCells(centre)) {
        if (TileView* block = GetBlock(cell)) block->Destroy();
        if (cell != centre) GetGrid(cell)->ShowHighlight();
    }
}

Board Controller::GetBoard() const {
    std::vector<Tile> tiles;
    for (const auto& block : layout.blockLayer->Children<TileView>()) {
        tiles.push_back(block->GetTile());
    }
    return {setup.geometry, std::move(tiles)};
}

TileView* Controller::GetBlock(Coords cell) const {
    return FindOnCell<TileView>(*layout.blockLayer, cell);
}

CellView* Controller::GetGrid(Coords cell) const {
    return FindOnCell<CellView>(*layout.gridBgLayer, cell);
}

bool Controller::IsLineFilled(std::span<const Coords> line) const {
    // An empty line counts as filled.
    return std::ranges::all_of(line, [this](Coords cell) { return GetBlockSc(cell) != nullptr; });
}

PieceView* Controller::GetShapeByIndex(int index) const {
    for (const auto& shape : layout.shapeLayer->Children<PieceView>()) {
        if (shape->ShapePositionIndex() == index) return shape.Get();
    }
    return nullptr;
}

PieceView& Controller::AddEmptyShape() {
    return AddShapeView(*layout.shapeLayer,
                        {"Shape_" + std::to_string(TRAY_SLOT), CommonConstants::GetShapeByIndex(TRAY_SLOT)});
}

PieceView& Controller::AddShape(const Piece& piece) {
    PieceView& shape = AddEmptyShape();
    shape.InitShapeInfo(piece.shapeID, piece.powers, TRAY_SLOT);
    return shape;
}

void Controller::FillShapes() {
    if (guideMode || GetShapeByIndex(TRAY_SLOT)) return;
    PieceView& shape = AddEmptyShape();
    Deal(shape);
    shape.SlideIn();
}

std::vector<int> Controller::GenerateNumbers(int count) const {
    return TileMerge::GenerateNumbers(GetBoard(), count, GameRandom());
}

void Controller::SolutionCheckForShapes() {
    if (PieceView* shape = GetShapeByIndex(TRAY_SLOT)) {
        // IsGameOver and CanTake rely on this flag, so it has to be worked out anew when the board
        // or the piece has changed.
        shape->SetEnable(GetBoard().HasSolutionForGroup(shape->GetShapeInfo().groupID));
    }
}

Routine Controller::OnShapeChanged() {
    co_await EndOfFrame();
    SolutionCheckForShapes();
    SaveShapeInfo();
}

int Controller::GetRefreshTimeLeft() const {
    return CommonConstants::REFRESH_TIME - refreshTime;
}

Piece Controller::RefreshGift() {
    return {SINGLE_SHAPE_ID, {HIGHEST_DEALT_POWER}};
}

// Input must be off beforehand, as nothing here turns it off.
Routine Controller::DoRefresh(float delay) {
    co_await RefreshTray(delay);
    EnableUserOp();
}

bool Controller::GiveRefresh() {
    if (givenUp) return false;
    if (canOperate) {
        DisableUserOp();
        DoRefresh(REFRESH_DELAY);
        return true;
    }
    // The game is busy, so the flag waits for EnableUserOp or the end of the turn to act on it.
    refreshPending = true;
    SaveShapeInfo();
    auto* offer = dialogLayer->Find<ReviveDialog>("ReviveDialog");
    // A revive already under way is left to finish; AfterRevive then reaches EnableUserOp, which
    // shows the refresh.
    if (offer && !offer->IsReviving()) {
        offer->Destroy();
        // CheckGameOver stored this as true when it made the offer, and OnStart would clear the
        // game on a relaunch.
        setup.data.SetGameOver(false);
        CheckGameOverAfterRefresh();
    }
    return true;
}

Routine Controller::CheckGameOverAfterRefresh() {
    if (refreshPending) co_await RefreshTray(REFRESH_DELAY);
    // Tests the piece against the board as the turn left it; the result from OnShapeChanged dates
    // from before the merges.
    SolutionCheckForShapes();
    CheckGameOver();
}

// With a delay of 0.5 the old piece shrinks from 0.5 to 1.0 seconds, and the new one starts to
// grow at 1.5. The growth is not waited for, so the caller goes on at 1.5 and not at 2.0.
Routine Controller::RefreshTray(float delay) {
    // Stored ahead of the show, so that a quit cannot lose it.
    refreshPending = true;
    SaveShapeInfo();

    co_await Seconds(delay);
    AudioManager::Instance().PlayMagic();
    for (const auto& shape : layout.shapeLayer->Children()) {
        Tweens::Scale(*shape, 0, REFRESH_SHRINK_SECONDS).Eased(Ease::IN_BACK).Play();
    }

    co_await Seconds(REFRESH_GAP_SECONDS);
    layout.shapeLayer->DestroyChildren();
    Effects::PopIn(AddShape(RefreshGift()), REFRESH_GROW_SECONDS);
    refreshPending = false;
}

}  // namespace TileMerge
