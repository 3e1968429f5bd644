#pragma once

#include "games/number2048/controller/number_game_controller.h"
#include "games/number2048/layout/drop_layout.h"

/// Drop 2048: a block falls, ever faster, onto stacks that stand on the floor. A merge shows and
/// scores when its trails have gone, and the game is lost when a block rests in the top row. Every
/// pause ends with a tap on the tap-to-play layer.
class Drop2048Controller final : public NumberGameController {
public:
    Drop2048Controller();

    void OnDialogClosed() override;
    void OnRestart() override;
    void OnRevived(bool byCoin) override;
    void OnRefreshNextBuff(bool byCoin) override;
    /// Flies the coins from `worldPos` to the counter, with no dialog.
    void GiveCoinBonus(Vec2 worldPos, int amount, bool showAdsOnComplete) override;
    void OnCoinBonusComplete(bool defaultReward) override;

    /// The game has no rate prompt of its own, so this only pauses.
    void ShowVoteDialog() { gamePaused = true; }
    /// Every block that is joined to this one through its equals, which may be more than one merge takes.
    Blocks GetMatchListBy(const BlockView& block) const;

private:
    // Start and pause

    bool WantsRestore() const override;
    BlockView& AddBlockView(Node& parent) override;
    void PlaceCurrentBlock(int power) override;
    std::vector<int> NextInfo(int power, int powerAfter) const override;
    void Resume(std::vector<int> nextInfo, std::vector<Coords> unsettledCells) override;
    void OnPlainStart() override { ShowTap2PlayPanel(); }
    void OnGuideMove(int col) override { nextBlockCol = col; }
    void OnSave() override;
    void OnApplicationPause(bool paused) override;

    void ShowTap2PlayPanel();
    void ShowTap2PlayPanelAfter(float delay);
    void OnTapPauseLayer();

    // The falling block

    void OnUpdate() override;
    float GetCurrentSpeed() const;
    void UpdateSpeedBar();
    void OnChangeCol(int col);
    void DoDropNumber(int touchedCol);
    /// Sends the falling block down a column, unless that is full or its stack is already too high.
    void SteerTo(int col);
    Vec2 TargetPos() const;
    void OnBlockDropComplete(BlockView& block);
    void FlashColumn(const BlockView& block);

    // The turn

    /// Lets the blocks fall into the gaps below them.
    BlockList CheckAvailableDrops() { return ApplyGravity(); }
    Blocks GetMatchListBy2(const BlockView& start) const { return MatchOf(start); }
    float DoCombine(const Blocks& match) override;
    Routine UpgradeBlock(Handle<BlockView> block, int power, float delay);
    void OnRoundEnd() override { UpdateRedLine(); }
    void UpdateRedLine();

    DropNodes own;
    /// Seconds of unpaused play in this game.
    float playedTime = 0;
    /// The cell in which the falling block will land.
    Coords target;
    /// Where the next block appears: in the middle at first, and then above the last one.
    int nextBlockCol = 2;
};
