#pragma once

#include <span>
#include <vector>

#include "games/common/data/merge_game_data.h"
#include "games/common/game_scene.h"
#include "games/common/tile_merge/layout.h"
#include "games/common/tile_merge/rules/guide_script.h"
#include "games/common/tile_merge/rules/saved_game.h"
#include "games/common/tile_merge/views/cell_view.h"
#include "games/common/tile_merge/views/piece_view.h"

class GuideDoneDialog;
class ReviveDialog;

namespace TileMerge {

/// The course of a tile-merge game: the player drags the tray's piece onto the board, groups of
/// equal tiles merge, and the game ends when the piece fits nowhere. A game derives from this, lays
/// out its scene, and says how its tiles look, merge, score and explode.
///
/// The tiles in `blockLayer` are the board. One thing happens at a time: `canOperate` is off from
/// the touch that takes a piece until all that follows from it is over.
///
/// A turn is stored as it begins, as an `UnsettledTurn`: the board with the move, the tray, and the
/// tiles that the chain is to examine. A relaunch in the middle of it runs the chain again from there.
class Controller : public GameScene, public ITrayPlayer {
public:
    static constexpr const char* NODE_NAME = "GameController";

    // The board and the tray: controller_board.cpp

    const Geometry& GetGeometry() const { return setup.geometry; }
    /// The position as it stands, for the rules.
    Board GetBoard() const;
    /// These are null where there is none.
    TileView* GetBlock(Coords cell) const;
    CellView* GetGrid(Coords cell) const;
    PieceView* GetShapeByIndex(int index) const;
    /// By the name of the cell.
    TileView* GetBlockSc(Coords cell) const { return layout.blockLayer->Find<TileView>(GetGridName(cell)); }
    Node* GetBlockTrans(Coords cell) const { return GetBlockSc(cell); }

    bool IsGridEmpty(Coords cell) const { return GetBlock(cell) == nullptr; }
    bool IsGridAvailable(Coords cell) const { return GetGeometry().Contains(cell) && IsGridEmpty(cell); }
    bool IsLineFilled(std::span<const Coords> line) const;
    /// Different for every cell.
    int GetPositionHash(Coords cell) const { return cell.col + cell.row * setup.hashStride; }
    int GetBlockHash(const TileView& block) const { return GetPositionHash(block.GetCoords()); }

    /// Deals a piece into an empty tray, outside the guide.
    void FillShapes();
    std::vector<int> GenerateNumbers(int count) const;
    /// After `delay` seconds, swaps the tray's piece for a single 128, and then takes input.
    Routine DoRefresh(float delay);
    /// A refresh has been paid for. False, with nothing done, once the game has been given up.
    /// Otherwise the 128 is stored at once, and shown now if the game takes input, or else as soon as
    /// the game stops for the player: when the piece in hand is back, or at the end of the running
    /// turn, before its game-over test. A revive that is offered for want of a fit gives way to it,
    /// and the game-over test is made again.
    bool GiveRefresh();
    int GetRefreshTimeLeft() const;

    // Start, saves and buttons: controller.cpp

    bool CanOperate() const override { return canOperate; }
    /// Takes input again, and saves.
    void EnableUserOp();
    void DisableUserOp() { canOperate = false; }
    /// At the end of the frame.
    Routine SaveBoardAndShape();

    // Touch: controller_touch.cpp

    void OnTouchBegan(Vec2 worldPos) override;
    void OnTouchMoved(Vec2 currentWorldPos, Vec2 deltaPos, Vec2 deltaAll) override;
    void OnTouchEnded() override;
    void OnRotateComplete() override { EnableUserOp(); }

    // The turn: controller_turn.cpp

    /// Whether any tile that the turn has yet to examine would merge.
    bool HasMergeOnPutBlock() const;

    // Game over: controller_game_over.cpp

    /// Outside the guide, the tray holds nothing that fits.
    bool IsGameOver() const;
    int GetReviveTimeLeft() const;
    bool HasReviveQuota() const { return GetReviveTimeLeft() > 0; }
    void OnRevived(bool useCoin) override;
    void OnGiveUp() override;

protected:
    /// What sets a game apart, as far as values can say it.
    struct Setup {
        Geometry geometry;
        GuideScript guide;
        MergeGameData& data;
        bool restoreGame;
        /// A held piece snaps to a free cell that is nearer than this on both axes.
        float snapDistance;
        /// A turn with at least this many merges is praised.
        int smallestPraisedCombo;
        int hashStride;
        /// A revive clears this cell and those around it, and scores these points.
        Coords reviveCell;
        int revivePoints;
    };

    explicit Controller(Setup gameSetup);

    /// Takes over the scene's nodes. A game does this in its constructor.
    void SetLayout(const Layout& nodes);
    void OnStart() override;

    // What a game makes

    virtual CellView& AddGridView(Node& layer, const Placement& placement) = 0;
    virtual TileView& AddBlockView(Node& layer, const Placement& placement) = 0;
    virtual PieceView& AddShapeView(Node& layer, const Placement& placement) = 0;
    virtual ReviveDialog& AddReviveDialog() = 0;
    virtual GameOverDialog& AddGameOverDialog() = 0;
    virtual GuideDoneDialog& AddGuideDoneDialog() = 0;

    // What a game decides

    /// Gives a new piece its shape and its powers.
    virtual void Deal(PieceView& shape) = 0;
    /// Whether a touch may take a piece that fits nowhere.
    virtual bool TakesDisabled(const PieceView& /*shape*/) const { return false; }
    virtual void PlayDropSound() const = 0;
    /// Takes the rest of a group off the board. Returns the seconds until `root` goes up.
    virtual float MergeInto(TileView& root, const Board::Group& group) = 0;
    /// The size of group that a tile needs right after it has gone up.
    virtual int AmountNeededInChain() const { return CHAIN_GROUP; }
    /// Scores a merge of `blocksMerged` tiles, the `mergeCombo`th of its turn.
    virtual void OnUpgraded(TileView& block, int blocksMerged) = 0;
    /// Blows up a tile that has reached `EXPLODING_POWER`. The turn goes on when this ends.
    virtual Routine DoExplosionAt(Handle<TileView> block) = 0;
    /// The turn is over, and about to be saved.
    virtual void OnTurnEnd() = 0;
    /// Makes room for the piece around `cell`, and then calls `AfterRevive`.
    virtual void DoReviveExplosion(Coords cell) = 0;
    virtual void OnGameOverDialogShown() {}

    // Steps for a game's own use

    /// For each daily count that a turn makes, in order: whether to count it now. Not when the turn
    /// is being run again after a relaunch, and had counted it before.
    bool CountNow() { return setup.data.GetUnsettledTurn().Count(); }
    /// Outside the guide, stores the board as it is now, with the tiles queued for the chain, which is
    /// to follow. The move must save the tray at the end of this frame, so that all is one commit.
    void BeginTurn();
    void OnClickOptions();
    void OnClickDailyTask();
    void SaveBoardInfo();
    void SaveRefreshTime();

    /// Gives a tile its cell and the cell's name, but does not move it.
    static void AssignCell(TileView& block, Coords cell);
    Vec2 CellCentre(Coords cell) const { return setup.geometry.cellCentre(cell); }
    /// Destroys the tiles on `centre` and around it, and flashes the cells around it.
    void ClearAround(Coords centre);

    /// Has the next turn examine a tile. Lower tiles come first.
    void QueueForMerge(TileView& block);
    /// Runs a turn, from `delay` seconds on. Input must be off.
    Routine CheckNextAction(float delay);
    /// `pos` is in the board's space.
    void AddScore(Vec2 pos, int add);

    /// Takes input if the piece fits; otherwise offers a revive, or gives up.
    void CheckGameOver();
    Routine AfterRevive();

    Layout layout;
    bool guideMode = false;
    int currentScore = 0;
    int mergeCombo = 0;
    int refreshTime = 0;

private:
    /// Both games report to the analytics as this level.
    static constexpr int ANALYTICS_LEVEL = 4;
    /// Before the show of a refresh.
    static constexpr float REFRESH_DELAY = 0.5F;

    // controller.cpp
    SavedGame LoadGame();
    void InitGame(const SavedGame& game);
    Routine CheckFirstPiece();
    /// Runs the chain of a turn that a quit has cut short.
    void ResumeTurn(const std::vector<Coords>& cells);
    void SaveShapeInfo();

    // controller_board.cpp
    /// The piece that a refresh brings.
    static Piece RefreshGift();
    void InitGrids();
    void AddBlocks(const std::vector<Tile>& tiles);
    PieceView& AddEmptyShape();
    PieceView& AddShape(const Piece& piece);
    void SolutionCheckForShapes();
    Routine OnShapeChanged();
    /// The show of `DoRefresh`, without taking input at its end.
    Routine RefreshTray(float delay);
    /// Shows a refresh that has waited, if there is one, and then takes input if the piece fits.
    Routine CheckGameOverAfterRefresh();

    // controller_touch.cpp
    bool CanTake(const PieceView& shape) const;
    void PickUp(Vec2 worldPos);
    bool IsShapeMatch();
    void HighlightGridForMatch();
    void UnHighlightAllGrids();
    void Drop();
    void PutBack();

    // controller_turn.cpp
    Handle<TileView> TakeNextBlock();
    Routine CheckMerge(Handle<TileView> diceBlock);
    Routine DoUpgradeDice(Handle<TileView> diceToUpgrade, int blocksMerged, float delay);
    Routine NextRound(float delay);
    Routine ShowComboEffect(float crushDelay, int combo);
    void RaiseBestScore();

    // controller_game_over.cpp
    void ShowReviveDialog();
    /// Stores the game as the revive will leave it, so that a quit during the show loses nothing.
    void SaveRevivedGame(bool useCoin);
    void RecordResult() override { RaiseBestScore(); }
    Routine ShowGameOverDialog(float delay) override;

    // controller_guide.cpp
    const GuideInfo& CurrentGuideInfo() const { return setup.guide.steps.at(guideStep); }
    Routine ShowNextGuide();
    void HideGuide();
    Routine OnGuideStepComplete(float delay);
    void OnGuideComplete();

    Setup setup;
    bool canOperate = false;
    bool givenUp = false;
    /// A refresh is paid for and stored as the tray, and its 128 is not yet in the tray.
    bool refreshPending = false;
    /// The piece under the finger, and the cells that its tiles would take.
    Handle<PieceView> currentShape;
    std::vector<Coords> currentMatchGrids;
    /// The tiles that the turn has yet to examine.
    std::vector<Handle<TileView>> blockCheckList;
    int adReviveTime = 0;
    int coinReviveTime = 0;
    std::size_t guideStep = 0;
    std::vector<Coords> guideHighlightGrids;
};

}  // namespace TileMerge
