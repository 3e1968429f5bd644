#pragma once

#include <array>
#include <deque>
#include <span>

#include "games/common/game_scene.h"
#include "games/common/rules/merge_move_direction.h"
#include "games/number2048/data/saved_number_game.h"
#include "games/number2048/layout/number_layout.h"
#include "games/number2048/rules/power_draw.h"
#include "games/number2048/views/block_view.h"

/// The last step of a turn's chain that did something.
enum class MergeAction { NONE = 0, MERGE = 1, DROP = 2 };

/// One scripted move of a guide.
struct GuideMove {
    int col;
    int power;
};

/// The numbers and rules in which the two number games differ.
struct NumberGameTraits {
    const char* objectName;
    int analyticsLevel;
    /// Gravity closes the gaps towards the resting edge of this shape.
    BoardShape shape;
    Vec2 (*cellPosition)(int row, int col);
    /// How long gravity takes to move a block, and how long the chain waits for it.
    float gravitySeconds;
    float gravityWait;

    PowerDraw newBlocks;
    /// Whether a settled board has no move left.
    bool (*isLost)(const Blocks& board);
    /// The range of each number that the saved game keeps about the blocks to come.
    std::span<const IntRange> nextInfoForm;
    /// The merges that count for the daily tasks.
    IntRange dailyPowers;
    /// The rows that a revive clears.
    IntRange reviveRows;

    std::span<const BoardBlock> guideBoard;
    std::array<GuideMove, 3> guideInfo;
    /// The row on which the guide's hand taps.
    int guideHandRow;
};

/// What Vadiv 2048 and Drop 2048 share: the board, the chain that settles and merges it after every
/// move, the guide, the saved game, the show-next bonus, revives and the end of the game.
///
/// A turn runs from a landing through `CheckNextAction` to `NextRound` and `SpawnBlock`, or to
/// `OnNoMove`. The board is the children of `blockLayer` whose status is `ON_BOARD`.
class NumberGameController : public GameScene {
public:
    void OnGiveUp() override;
    void OnRevived(bool byCoin) override;
    void OnRefreshNextBuff(bool byCoin) override;

    // The buttons. While the game is paused, and during the guide, they do nothing.
    void OnClickOptions();
    void OnClickDailyTask();
    void OnClickShowNext();
    /// Sounds like the others, and opens nothing.
    void OnClickTask();

    /// Sends one coin token from a position in the coin layer to the counter.
    void CollectCoinAt(Vec2 pos, int amount) { nodes.coinEffectLayer->CollectCoinAt(pos, amount, *coinItem); }

    /// The settled blocks, in the order in which they are drawn.
    Blocks Board() const;
    BoardShape Shape() const { return traits.shape; }
    /// Null for an empty cell.
    BlockView* GetBlock(int row, int col) const;
    /// The block that the player may play now; null while paused and during a turn.
    const BlockView* PlayableBlock() const;
    /// During the guide, only the column that it shows.
    bool IsColAllowed(int col) const { return !guideMode || col == guideCol; }
    bool IsGameOver() const { return traits.isLost(Board()); }
    bool HasShowNextBuff() const { return nextBuffTimeLeft > 0; }

protected:
    using BlockList = std::vector<Handle<BlockView>>;

    /// The game's constructor goes on to build its layout into `nodes`, and then calls `UseLayout`.
    NumberGameController(const NumberGameTraits& traits, NumberGameData& data);
    NumberHandlers Handlers(ColumnTouch::Handlers touch);
    void UseLayout();

    // What each game does in its own way

    virtual bool WantsRestore() const = 0;
    virtual BlockView& AddBlockView(Node& parent) = 0;
    /// Puts a new `currentBlock` where it waits for the player.
    virtual void PlaceCurrentBlock(int power) = 0;
    /// The two blocks to come, in the form of `nextInfoForm`.
    virtual std::vector<int> NextInfo(int power, int powerAfter) const = 0;
    /// Continues a saved game, whose board and score are back. `nextInfo` may be empty, and so is
    /// `unsettledCells` but for a turn that was stored ahead of its chain.
    virtual void Resume(std::vector<int> nextInfo, std::vector<Coords> unsettledCells) = 0;
    /// Merges a match of two or more. Returns how long the chain waits for it.
    virtual float DoCombine(const Blocks& match) = 0;
    /// A turn has ended, and the next block is about to appear.
    virtual void OnRoundEnd() = 0;
    /// A new game begins without the guide and without the show-next offer.
    virtual void OnPlainStart() {}
    /// The game has just been saved.
    virtual void OnSave() {}
    /// The guide's next block is for this column.
    virtual void OnGuideMove(int /*col*/) {}

    // Start and save

    void OnStart() override;
    void OnUpdate() override;
    Routine SaveBoardInfo();
    int GeneratePower() const;
    /// Whether a return from the background finds a game that could be paused.
    bool IsInPlay() const { return !IsGameOver() && !IsDialogOpen(); }

    // The chain

    /// The block, and those that would merge with it.
    Blocks MatchOf(const BlockView& startBlock) const;
    /// Starts a turn's chain with the block that the player has just brought to rest.
    void StartChain(BlockView& landed);
    Routine CheckNextAction(float delayTime);
    /// Gravity, with which every step of the chain begins: each gap closes towards the resting edge,
    /// at once on the board while the blocks glide on screen. Returns the blocks that it has moved.
    BlockList ApplyGravity();
    /// Removes the others of the match, each with a call of `addTrail`, and returns the target, which
    /// is drawn on top and will be examined again.
    BlockView& Absorb(const Blocks& match, Coords target,
                      const std::function<void(MergeMoveDirection)>& addTrail);
    /// Scores and counts a merge that has made `power`. Returns the points.
    int AddScore(int power);
    void RemoveBlock(BlockView& block);
    /// Takes a block off the board, and lets it flash away.
    void Crush(BlockView& block);
    /// Pauses the game, and offers a revive or gives up.
    virtual void OnNoMove();

    void ShowNextBlock();

    NumberGameData& data;
    NumberNodes nodes;

    /// No input is taken, and nothing falls.
    bool gamePaused = false;
    bool guideMode = false;
    /// It stays the block that was played last until the next one appears.
    Handle<BlockView> currentBlock;
    int nextPower = NO_POWER;
    int reviveTimeAd = 0;
    int reviveTimeCoin = 0;

    /// The blocks that the chain has yet to examine. One may stand in it more than once.
    std::deque<Handle<BlockView>> blockCheckList;
    MergeAction prevMergeAction = MergeAction::NONE;
    /// One more than the merges of this turn.
    int mergeCombo = 1;

private:
    static constexpr int NO_POWER = -1;

    void StartNewGame();
    void ContinueGame(SavedNumberGame saved);
    /// The game as it stands, with these two blocks to come.
    SavedNumberGame Snapshot(int power, int powerAfter) const;
    void Save(const SavedNumberGame& game);
    void PutOnBoard(std::span<const BoardBlock> blocks);
    void UpdateScoreLabel();
    /// Pauses for a dialog, unless the buttons are off.
    bool PauseForDialog();

    BlockList SettledBlocks() const;
    float CheckMerge(const BlockView& block);
    Routine NextRound(float delay);
    void ShowMergeComboMessage(int combo);
    void ShowScoreBonusDialog(int powerGet);
    Routine SpawnBlock();

    void StartGuide();
    /// Shows the guide's next move and returns its power.
    int NextGuideMove();
    void FinishGuide();
    void ShowGuideDoneDialog();

    Routine ShowReviveDialog(float delay);
    /// Stores the game as a revive will leave it, so that a quit cannot part it from its price.
    void SaveRevivedGame(bool byCoin);
    void RecordResult() override { data.AddCompleteTime(); }
    Routine ShowGameOverDialog(float delay) override;

    void LoadNextBuff();
    void CountDownNextBuff();
    std::string GetTimeText() const;
    void HideNextBlock() { nodes.nextSection->Cover(); }

    NumberGameTraits traits;
    int currentScore = 0;
    /// As it was at the end of the last turn.
    int maxPowerOnBoard = 0;
    CountMap statsListOfGame;
    std::size_t guideStep = 0;
    int guideCol = 0;
    double nextBuffTimeLeft = 0;
};
