/*
 * Carries out the two boosters, from the click on a button to the turn that follows. ChooseGoods
 * opens the touch layer and remembers the booster, OnGoodsTouchOn sends each touched tile to it,
 * and PayFor takes the coins just before the board changes. Cancelling therefore costs nothing.
 * ResetGoods clears currentGoods and swapBlock and closes the layer, whether the booster was used,
 * refused or cancelled.
 */
#include <utility>

#include "engine/motion/tweens.h"
#include "games/zanth/controller/game_zanth_controller.h"
#include "services/common_utils.h"
#include "shell/core/audio_manager.h"
#include "shell/core/user_data.h"

using namespace GameZanth;

namespace {

constexpr float SWAP_SECONDS = 0.5F;
/// From a booster's taking effect to the turn that follows it.
constexpr float TURN_DELAY_AFTER_KNOCK = 0.8F;
// Longer than SWAP_SECONDS by 0.1 seconds, so both tiles have arrived before the turn goes on.
constexpr float TURN_DELAY_AFTER_SWAP = 0.6F;

}  // namespace

void GameZanthController::OnClickGoodsKnock() {
    if (ChooseGoods(HexGoodsType::KNOCK, "Knock Block", "Tap a number to remove.")) {
        useGoodsLayer->StartKnockAnimation();
    }
}

void GameZanthController::OnClickGoodsSwap() {
    if (ChooseGoods(HexGoodsType::SWAP, "Swap Blocks", "Choose 2 blocks to swap")) {
        useGoodsLayer->StartSwapAnimation();
    }
}

bool GameZanthController::ChooseGoods(HexGoodsType goods, const std::string& title,
                                      const std::string& description) {
    if (!CanUseGoods()) return false;
    AudioManager::Instance().PlayClick();
    // Only compares the balance with the price. The coins are taken later, in PayFor.
    if (UserData::GetCoinAmount() < UtilsHex::GetPrice(goods)) {
        ShowWatchDialog();
        return false;
    }
    // Made invisible and not removed, so ResetGoods can bring it back by its opacity alone.
    layout.headerSection->SetOpacity(0);
    currentGoods = goods;
    useGoodsLayer->Open(title, description);
    return true;
}

void GameZanthController::OnCancelGoods() {
    AudioManager::Instance().PlayClick();
    ResetGoods();
}

void GameZanthController::ResetGoods() {
    layout.headerSection->SetOpacity(1);
    currentGoods = HexGoodsType::NONE;
    // A swap that is cancelled after its first tile still has that tile marked.
    if (swapBlock) swapBlock->UnSelect();
    swapBlock = nullptr;
    useGoodsLayer->Close();
}

void GameZanthController::OnGoodsTouchOn(Coords coords) {
    const Handle<HexBlockSc> block = dynamic_cast<HexBlockSc*>(GetBlock(coords));
    // A cell without a tile is ignored, and the booster stays chosen.
    if (!block) return;
    switch (currentGoods) {
        case HexGoodsType::SWAP:
            ChooseForSwap(*block);
            break;
        case HexGoodsType::KNOCK:
            // Keeps other moves out during the strike. DoKnockBlock must then either start the
            // turn or give control back.
            DisableUserOp();
            useGoodsLayer->Strike(block->WorldPosition(), [this, block] { DoKnockBlock(*block); });
            break;
        case HexGoodsType::NONE:
            ResetGoods();
            break;
    }
}

void GameZanthController::ChooseForSwap(HexBlockSc& block) {
    AudioManager::Instance().PlayMerge(4);
    // The exchange empties swapBlock before anything else happens. Touching the same tile twice
    // only unselects it, and the next touch counts as a first choice again. A different second
    // tile starts the swap.
    if (HexBlockSc* first = std::exchange(swapBlock, nullptr).Get()) {
        first->UnSelect();
        if (first != &block) DoSwapBlocks(*first, block);
    } else {
        block.OnSelected();
        swapBlock = block;
    }
}

bool GameZanthController::PayFor(HexGoodsType goods, const std::string& shortMessage) {
    if (!UserData::UseCoin(UtilsHex::GetPrice(goods))) {
        ShowMessage(shortMessage);
        return false;
    }
    RefreshCoinAmount();
    // The board goes into the same commit as the price, so that a quit cannot part the two.
    SaveBoardAndShape();
    return true;
}

void GameZanthController::DoKnockBlock(HexBlockSc& block2Knock) {
    CommonUtils::VibrateMedium();
    AudioManager::Instance().PlayDropHit();
    if (PayFor(HexGoodsType::KNOCK, "Not enought coins!")) {
        // The effect reads the tile's position and number, so it comes before the tile is
        // destroyed.
        ShowMergeEffect(block2Knock);
        block2Knock.Destroy();
        CheckNextAction(TURN_DELAY_AFTER_KNOCK);
    } else {
        // No turn follows a refused payment, so the block on input set before the strike is lifted
        // here.
        EnableUserOp();
    }
    ResetGoods();
}

void GameZanthController::DoSwapBlocks(HexBlockSc& b1, HexBlockSc& b2) {
    AudioManager::Instance().PlayShoot();
    if (PayFor(HexGoodsType::SWAP, "Not enough coins!")) {
        DisableUserOp();
        const auto sendTo = [this](TileView& block, Coords cell) {
            block.BringToFront();
            AssignCell(block, cell);
            Tweens::Move(block, CellCentre(cell), SWAP_SECONDS).Play();
            // Either tile may match its new neighbours, so both are queued.
            QueueForMerge(block);
        };
        // Kept before the first tile moves, because b1 is given the cell of b2 on the next line
        // and b2 still needs the old one.
        const Coords firstCell = b1.GetCoords();
        sendTo(b1, b2.GetCoords());
        sendTo(b2, firstCell);
        BeginTurn();
        CheckNextAction(TURN_DELAY_AFTER_SWAP);
    }
    ResetGoods();
}
