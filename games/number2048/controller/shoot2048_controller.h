#pragma once

#include "games/number2048/controller/number_game_controller.h"
#include "games/number2048/layout/shoot_layout.h"
#include "games/number2048/rules/goods.h"

/// Vadiv 2048: blocks are shot up into stacks that hang from the top. A merge shows at once and
/// scores when its trails have gone, and the game is lost when every column is full.
class Shoot2048Controller final : public NumberGameController {
public:
    Shoot2048Controller();

    void OnDialogClosed() override { ResumeIfFree(); }
    void OnRestart() override;
    void OnRevived(bool byCoin) override;
    void OnRefreshNextBuff(bool byCoin) override;
    void OnCoinBonusComplete(bool showAds) override;

private:
    // Start and pause

    bool WantsRestore() const override;
    BlockView& AddBlockView(Node& parent) override { return parent.Add<NumberShoot>(); }
    void PlaceCurrentBlock(int power) override;
    std::vector<int> NextInfo(int power, int powerAfter) const override;
    void Resume(std::vector<int> nextInfo, std::vector<Coords> cellsToSettle) override;
    void OnStart() override;
    void OnSave() override;
    void OnApplicationPause(bool paused) override;

    /// Pauses until `Release`, whatever dialogs come and go meanwhile.
    void Hold();
    void Release();
    /// Ends the pause, unless the game is held or a dialog is open.
    void ResumeIfFree();
    Routine ResumeGame(float delay);

    // Aim and shot. A column of -1 lies beside the board.

    void OnChangeCol(int touchedCol);
    void OnReleaseHand(int shootCol);
    bool CanShootAt(int col) const;
    /// -1 for a full column.
    int GetTargetRowOfCol(int col) const;
    void ShowAim(Coords cell);
    void HideAim();
    void OnBlockDropComplete(BlockView& block);
    void ClearMergeMark();

    // The turn

    /// Lifts the blocks into the gaps above them.
    BlockList CheckAvailablePops() { return ApplyGravity(); }
    Blocks GetMatchListBy(const BlockView& startBlock) const { return MatchOf(startBlock); }
    float DoCombine(const Blocks& match) override;
    Routine Combine(Blocks match, float delay);
    Routine OnUpgradeBlock(Coords cell, int power, float delay);
    void OnRoundEnd() override;
    void OnNoMove() override;

    // Boosters and coins

    bool CanUseGoods() const { return PlayableBlock() && !guideMode; }
    /// Opens the overlay for a booster that the player can use and afford.
    bool ChooseGoods(GoodsType goods, const std::string& title, const std::string& description);
    /// Takes a booster's price, holds the game, and saves it in the same frame, with whatever the
    /// booster then does. When the coins are short, says `refusal`.
    bool PayFor(GoodsType goods, const std::string& refusal);
    /// Runs the chain after `delay` seconds, for cells that a hammer or a swap has changed.
    void StartGoodsTurn(std::vector<Coords> cells, float delay);
    void OnCancelGoods();
    void OnGoodsTouchOn(Coords coords);
    void ResetGoods();
    void UnSelectAllBlocks();

    void OnClickGoodsUndo();
    void OnUndoComplete() { Release(); }
    void ClearUndo();
    Routine UpdateUndoButton();

    void OnClickGoodsKnock();
    void DoKnockBlock(BlockView& block);
    void OnClickGoodsSwap();
    void ChooseForSwap(NumberShoot& block);
    void DoSwapBlocks(BlockView& b1, BlockView& b2);

    void OnClickWatchCoin();
    Routine OnClickCoinItem();

    ShootNodes own;
    bool held = false;
    int prevTouchCol = TouchListenerShoot::NO_COLUMN;

    /// The last shot, for as long as it has merged with nothing and the board has not changed since.
    Handle<BlockView> block4Undo;
    /// The booster that waits for its tap.
    GoodsType currentGoods = GoodsType::NONE;
    /// The cells of a running hammer or swap turn. They are saved, so that a relaunch can finish it.
    std::vector<Coords> unsettledCells;
    /// The first block chosen for a swap.
    Handle<NumberShoot> swapBlock;
};
