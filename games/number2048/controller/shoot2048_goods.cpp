// Vadiv 2048's undo, hammer and swap, and its two ways to more coins.

#include "engine/motion/tweens.h"
#include "games/number2048/controller/shoot2048_controller.h"
#include "games/number2048/rules/shoot2048_utils.h"
#include "services/common_utils.h"
#include "shell/core/audio_manager.h"
#include "shell/core/user_data.h"

namespace {

constexpr const char* NOT_ENOUGH_COINS = "Not enough coins...";

constexpr float UNDO_SECONDS = 0.3F;
constexpr float SWAP_SECONDS = 0.5F;
/// From a booster's act to the first step of its chain.
constexpr float WAIT_AFTER_KNOCK = 0.8F;
// Longer than SWAP_SECONDS, 0.6 against 0.5, so both blocks have arrived before the first merge.
constexpr float WAIT_AFTER_SWAP = 0.6F;

}  // namespace

bool Shoot2048Controller::ChooseGoods(GoodsType goods, const std::string& title,
                                      const std::string& description) {
    if (!CanUseGoods()) return false;
    AudioManager::Instance().PlayClick();
    // Only compares the price with the balance. The coins are taken by PayFor once a target is
    // chosen, so cancelling costs nothing.
    if (UserData::GetCoinAmount() < Shoot2048Config::GOODS_PRICE[goods]) {
        ShowMessage(NOT_ENOUGH_COINS);
        return false;
    }
    currentGoods = goods;
    own.useGoodsLayer->Open(title, description);
    return true;
}

// On refusal it returns before the hold and the save, so a caller has nothing to roll back. On
// success the caller must see to it that Release follows, through a chain's OnRoundEnd or
// directly.
bool Shoot2048Controller::PayFor(GoodsType goods, const std::string& refusal) {
    if (!UserData::UseCoin(Shoot2048Config::GOODS_PRICE[goods])) {
        ShowMessage(refusal);
        return false;
    }
    RefreshCoinAmount();
    Hold();
    SaveBoardInfo();
    return true;
}

// Expects the blocks to be in their new places already, since it looks them up by cell. After a
// swap both cells hold a block to check. After a hammer the cell is empty and is skipped, and the
// chain starts with gravity closing the gap.
void Shoot2048Controller::StartGoodsTurn(std::vector<Coords> cells, float delay) {
    ClearUndo();
    unsettledCells = std::move(cells);
    for (const Coords cell : unsettledCells) {
        if (BlockView* block = GetBlock(cell.row, cell.col)) blockCheckList.emplace_back(*block);
    }
    CheckNextAction(delay);
}

void Shoot2048Controller::OnCancelGoods() {
    AudioManager::Instance().PlayClick();
    ResetGoods();
}

void Shoot2048Controller::OnGoodsTouchOn(Coords coords) {
    auto* block = dynamic_cast<NumberShoot*>(GetBlock(coords.row, coords.col));
    if (!block) return;
    if (currentGoods == GoodsType::SWAP) {
        ChooseForSwap(*block);
    } else if (currentGoods == GoodsType::KNOCK) {
        // The price is taken when the strike calls back, not at the tap. A tap on an empty cell
        // has already returned above and leaves the overlay open.
        own.useGoodsLayer->Strike(block->WorldPosition(),
                                  [this, target = Handle<BlockView>(block)] { DoKnockBlock(*target); });
    } else {
        ResetGoods();
    }
}

void Shoot2048Controller::ResetGoods() {
    currentGoods = GoodsType::NONE;
    UnSelectAllBlocks();
    own.useGoodsLayer->Close();
}

void Shoot2048Controller::UnSelectAllBlocks() {
    if (swapBlock) swapBlock->UnSelect();
    swapBlock = nullptr;
}

// Puts the last shot back into the launcher and the launcher's block back into the queue. With a
// last shot of 3, a launcher of 5 and a next of 2, the launcher then holds 3 and the next is 5;
// the 2 is dropped.
void Shoot2048Controller::OnClickGoodsUndo() {
    if (!CanUseGoods() || !block4Undo) return;
    if (!PayFor(GoodsType::UNDO, NOT_ENOUGH_COINS)) {
        AudioManager::Instance().PlayClick();
        return;
    }
    AudioManager::Instance().PlayMagic();
    // Must be read before the launcher's block is removed.
    nextPower = currentBlock->GetPower();
    RemoveBlock(*currentBlock);

    currentBlock = block4Undo;
    // The same block is reused. Its new parent and its DROPPING status take it off the board, so
    // its old cell counts as free at once.
    currentBlock->SetParent(*own.currentBlockContainer);
    currentBlock->SetPriority(CombinePriority::DROP_BY_USER);
    currentBlock->SetCoords({BlockView::NOWHERE, BlockView::NOWHERE});
    currentBlock->SetStatus(BlockStatus::DROPPING);
    // An undo starts no chain, so no OnRoundEnd would end the hold that PayFor began. The callback
    // does it when the block is back.
    Tweens::Move(*currentBlock, {}, UNDO_SECONDS).AppendCallback([this] { OnUndoComplete(); }).Play();

    if (HasShowNextBuff()) ShowNextBlock();
    ClearUndo();
}

void Shoot2048Controller::ClearUndo() {
    block4Undo = nullptr;
    UpdateUndoButton();
}

Routine Shoot2048Controller::UpdateUndoButton() {
    // Waits before reading `block4Undo`, so the button shows the state at the end of the frame,
    // even after several changes within it.
    co_await EndOfFrame();
    if (block4Undo) {
        own.undoButton.Enable(block4Undo->GetColor());
    } else {
        own.undoButton.Disable();
    }
}

void Shoot2048Controller::OnClickGoodsKnock() {
    if (ChooseGoods(GoodsType::KNOCK, "Use Hammer", "Tap a block to remove")) {
        own.useGoodsLayer->StartKnockAnimation();
    }
}

void Shoot2048Controller::DoKnockBlock(BlockView& block) {
    CommonUtils::VibrateMedium();
    AudioManager::Instance().PlayDropHit();
    if (PayFor(GoodsType::KNOCK, "Not enought coins!")) {
        // Crush goes first, so that StartGoodsTurn no longer finds the block in its cell. The
        // block still knows its coordinates.
        Crush(block);
        StartGoodsTurn({block.GetCoords()}, WAIT_AFTER_KNOCK);
    }
    // The overlay closes whether or not the payment went through.
    ResetGoods();
}

void Shoot2048Controller::OnClickGoodsSwap() {
    if (ChooseGoods(GoodsType::SWAP, "Swap Blocks", "Choose 2 blocks to swap")) {
        own.useGoodsLayer->StartSwapAnimation();
    }
}

// The first tap selects a block, a second tap on the same block clears the choice, and a tap on
// another block swaps the two.
void Shoot2048Controller::ChooseForSwap(NumberShoot& block) {
    if (!swapBlock) {
        block.OnSelected();
        swapBlock = block;
        AudioManager::Instance().PlayMerge(1);
    } else if (swapBlock.Get() == &block) {
        UnSelectAllBlocks();
    } else {
        DoSwapBlocks(*swapBlock, block);
    }
}

void Shoot2048Controller::DoSwapBlocks(BlockView& b1, BlockView& b2) {
    const auto send = [](BlockView& block, Coords cell) {
        block.BringToFront();
        block.SetCoords(cell);
        Tweens::Move(block, Shoot2048Utils::GetBlockPos(cell.row, cell.col), SWAP_SECONDS).Play();
    };

    AudioManager::Instance().PlayShoot();
    if (PayFor(GoodsType::SWAP, "Not enough coins!")) {
        // Kept because the first `send` overwrites it. With b1 at row 6, column 1 and b2 at row 5,
        // column 3, b1 takes 5, 3 and b2 then gets the stored 6, 1.
        const Coords first = b1.GetCoords();
        send(b1, b2.GetCoords());
        send(b2, first);
        StartGoodsTurn({b1.GetCoords(), b2.GetCoords()}, WAIT_AFTER_SWAP);
    }
    ResetGoods();
}

void Shoot2048Controller::OnClickWatchCoin() {
    if (CanUseGoods()) WatchCoinVideo();
}

Routine Shoot2048Controller::OnClickCoinItem() {
    AudioManager::Instance().PlayClick();
    ShowWatchDialog();
    // That dialog does not report its close, and a turn that ends behind it leaves the game paused.
    while (IsDialogOpen()) {
        co_await NextFrame();
    }
    ResumeIfFree();
}
