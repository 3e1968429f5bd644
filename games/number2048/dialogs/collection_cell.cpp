/*
 * Shows a block and its merge count in two steps. A subclass's constructor first hands over its
 * own game's kind of block, which stays hidden; `SetPower` then starts a routine that draws the
 * block and the count at the end of the frame. `SetBlock` has to come first, as the routine uses
 * the block without a check.
 */
#include "games/number2048/dialogs/collection_cell.h"

#include <fmt/core.h>

#include "games/number2048/data/data_drop2048_utils.h"
#include "games/number2048/data/data_shoot_utils.h"
#include "games/number2048/views/number_drop.h"
#include "games/number2048/views/number_shoot.h"
#include "shell/ui/widgets/panels.h"

CollectionCell::CollectionCell(NumberGameData& data) : Node({.size = SIZE}), data(data) {
    constexpr Vec2 GAP{20, 20};
    AddRounded(*this, {"Well", {}, SIZE - GAP}, Theme::WELL, 40);
    countText = Add<Label>({"countText", {92, 0}, {200, 0}}, "", Theme::TEXT_LARGE);
}

void CollectionCell::SetBlock(BlockView& block) {
    numberBlock = block;
    block.SetPosition({-108, 0});
    // Hidden until the routine has given it a power, so that no unfilled block is seen.
    block.SetActive(false);
}

void CollectionCell::SetPower(int p) {
    power = p;
    SetName(fmt::format("Power_{}", p));
    UpdateBlock();
}

Routine CollectionCell::UpdateBlock() {
    // The power is read from the member after this wait, so two calls of `SetPower` in one frame
    // both draw the later power.
    co_await EndOfFrame();
    numberBlock->SetActive(true);
    numberBlock->InitBlock(power, 1, 1, BlockStatus::ON_BOARD);
    numberBlock->SetName("numberBlock");

    const CountMap& stats = data.GetAllBlockStats();
    countText->SetText(fmt::format("×{}", stats.Get(power)));
    // The colour depends on whether the power has an entry at all, not on the size of its count.
    countText->SetColor(stats.Contains(power) ? WHITE : Theme::ALERT);
}

ShootCollection::ShootCollection() : CollectionCell(DataShootUtils::Data()) {
    SetBlock(Add<NumberShoot>());
}

DropCollection::DropCollection() : CollectionCell(DataDrop2048Utils::Data()) {
    SetBlock(Add<NumberDrop>());
}
