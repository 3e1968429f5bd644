/*
 * Ties the board's cells to the nodes that stand for them, and keeps the tray supplied with
 * shapes. A block is found by a name built from its cell, and the set of taken cells is gathered
 * afresh from the block layer when a fit test needs it. Restored blocks and dropped ones both pass
 * through PutOnBoard, so name, coordinates and position agree.
 */
#include <algorithm>

#include <fmt/core.h>

#include "engine/motion/tweens.h"
#include "games/block1010/controller/game1010_controller.h"
#include "games/block1010/rules/fit.h"
#include "games/block1010/views/grid_sc.h"
#include "shell/core/user_data.h"

namespace {

constexpr Vec2 SLIDE_IN_FROM{0, -150};
constexpr float SLIDE_IN_SECONDS = 0.2F;

}  // namespace

std::string Game1010Controller::GetGridName(Coords coords) {
    return fmt::format("{}_{}", coords.row, coords.col);
}

Block1010Sc* Game1010Controller::GetBlockSc(Coords coords) const {
    return layout.blockLayer->Find<Block1010Sc>(GetGridName(coords));
}

CellSet Game1010Controller::TakenCells() const {
    CellSet taken;
    for (const auto& block : Blocks()) {
        taken.Insert(block->GetCoords());
    }
    return taken;
}

bool Game1010Controller::HasSolutionForShape(const Shape1010Info& info) const {
    return Fit1010::HasSolution(TakenCells(), info);
}

// Goes by the slot index that the shape carries, not by its place among the children: the two part
// ways once a shape has been dropped and its slot stands empty.
Shape1010Sc* Game1010Controller::GetShapeByIndex(int index) const {
    for (const auto& shape : Shapes()) {
        if (shape->ShapePositionIndex() == index) return shape.Get();
    }
    return nullptr;
}

void Game1010Controller::CreateGrids() {
    for (int row = 0; row < Utils1010::ROWS; ++row) {
        for (int col = 0; col < Utils1010::COLS; ++col) {
            layout.gridBgLayer->Add<GridSc>({GetGridName(row, col)}).SetPosition(row, col);
        }
    }
}

// The name has to follow the cell, because GetBlockSc searches by name alone; under a stale name
// the cell would read as empty. Scale and enabled state replace whatever the block had inside its
// shape.
void Game1010Controller::PutOnBoard(Block1010Sc& block, Coords cell) {
    block.SetParent(*layout.blockLayer);
    block.SetName(GetGridName(cell));
    block.SetCoords(cell);
    block.SetPosition(Utils1010::GetBlockPos(cell));
    block.SetScale(1);
    block.SetEnabled(true);
}

Shape1010Sc& Game1010Controller::OfferShape(const Shape1010Utils::Offer& offer) {
    auto& shape = layout.shapeLayer->Add<Shape1010Sc>(
        {fmt::format("Shape_{}", offer.slot), Utils1010::GetShapeByIndex(offer.slot)});
    shape.InitShapeInfo(offer.shapeID, offer.color, offer.slot);
    return shape;
}

void Game1010Controller::FillShapes() {
    // Deals only into an empty tray, so a restored tray with one shape left keeps just that one.
    // DropShape destroys the used shape before it calls this.
    if (layout.shapeLayer->ChildCount() > 0) return;
    for (const auto& offer : Shape1010Utils::DrawOffers(UserData::GetUnlockedShapes(), GameRandom())) {
        Shape1010Sc& shape = OfferShape(offer);
        // The resting place must be read before the shape is shifted: one that rests at y 40
        // starts at -110 and glides back to 40.
        const Vec2 slot = shape.Position();
        shape.SetPosition(slot + SLIDE_IN_FROM);
        Tweens::Move(shape, slot, SLIDE_IN_SECONDS).Id(shape).Play();
    }
}

void Game1010Controller::SolutionCheckForShapes() {
    const CellSet taken = TakenCells();
    for (const auto& shape : Shapes()) {
        // With no hammer under way currentKnockIndex is NO_SLOT, -1, which matches no slot counted
        // from 0.
        const bool beingKnocked = shape->ShapePositionIndex() == currentKnockIndex;
        shape->SetEnable(Fit1010::HasSolutionInAnyTurn(taken, shape->GetShapeInfo()), !beingKnocked);
    }
}

// Each call also resets the cells that are not listed, so an empty list clears the whole preview
// and its colour is not used.
void Game1010Controller::HighlightGrids(const std::vector<Coords>& cells, int color) {
    for (const auto& grid : layout.gridBgLayer->Children<GridSc>()) {
        if (std::ranges::count(cells, grid->GetCoords()) > 0) {
            grid->ShowMatch(color);
        } else {
            grid->HideMatch();
        }
    }
}
