#pragma once

#include <string>
#include <vector>

#include "games/block1010/layout.h"
#include "games/block1010/rules/cell_set.h"
#include "games/block1010/rules/guide1010_utils.h"
#include "games/block1010/views/shape1010_sc.h"
#include "games/common/game_scene.h"
#include "shell/core/game_config.h"

/// The block puzzle's scene. The board is the blocks of its block layer, each named by its cell, and
/// the tray the shapes of its shape layer.
class Game1010Controller : public GameScene {
public:
    static constexpr const char* GAME_NAME = GameConfig::GAME_1010;

    Game1010Controller();

    /// Null in any other scene.
    static Game1010Controller* InScene();

    // Buttons and dialogs: game1010_controller.cpp

    void OnClickOptions();
    void OnClickQuest();
    void OnClickCoinItem();
    static void RestartGame();
    void ShowQuestDialog();
    void RefreshQuestCorner();
    void RefreshCoinAmount() override;
    void RefreshDailyProgress() override {}
    void OnRestart() override;

    // The board and the tray: board.cpp

    /// Row, "_", column.
    static std::string GetGridName(Coords coords);
    static std::string GetGridName(int row, int col) { return GetGridName({row, col}); }
    /// Null for an empty cell.
    Block1010Sc* GetBlockSc(Coords coords) const;
    Block1010Sc* GetBlockSc(int row, int col) const { return GetBlockSc({row, col}); }
    Node* GetBlockTrans(const std::string& blockName) const { return layout.blockLayer->Find(blockName); }
    Node* GetBlockTrans(Coords coords) const { return GetBlockSc(coords); }
    bool IsGridEmpty(Coords coords) const { return GetBlockSc(coords) == nullptr; }
    bool IsGridEmpty(int row, int col) const { return IsGridEmpty({row, col}); }
    bool IsGridAvailable(Coords coords) const {
        return Utils1010::IsGridValid(coords) && IsGridEmpty(coords);
    }
    bool IsGridAvailable(int row, int col) const { return IsGridAvailable({row, col}); }
    /// The blocks that are being cleared count too.
    CellSet TakenCells() const;
    bool HasSolutionForShape(const Shape1010Info& info) const;
    /// Null for an empty slot.
    Shape1010Sc* GetShapeByIndex(int index) const;

    // Touch, in world units: touch.cpp

    bool CanOperate() const { return canOperate && !knockingShape; }
    bool OnTouchBegan(Vec2 worldPos);
    void OnTouchMoved(Vec2 currentWorldPos, Vec2 deltaPos, Vec2 deltaAll);
    void OnTouchEnded(Vec2 deltaPos);
    void OnRotateComplete(int shapeIndex, int shapeId, int color);

    // The hammer: hammer.cpp

    int GetHammerLeft() const { return Utils1010::REVIVE_TIME - HammersUsed(); }
    bool HasReviveQuota() const { return GetHammerLeft() > 0; }
    void OnClickHammer(int shapeID, int color, int shapeIndex);
    /// A hammer has been paid for, with coins when `fromStar`.
    void DoKnock(bool fromStar, int shapeIndex);
    /// The offer that a hammer button opened has been closed.
    void OnHammerDeclined();

    // The end of a game: game_over.cpp

    /// Whether every shape on offer is dimmed.
    bool IsGameOver() const;
    void OnGiveUp() override;
    void OnCoinBonusComplete(bool showAds) override;

    // The tutorial: guide.cpp

    /// Wins the tutorial's group, and takes the shape that shows it into the tray.
    void CollectFirstShape(Shape1010Sc& shapeObj);

private:
    static constexpr int ANALYTICS_LEVEL = 3;
    static constexpr int NO_SLOT = -1;
    /// From a drop to its line check.
    static constexpr float LINE_CHECK_DELAY = 0.15F;
    // The delayed calls, which a drop cancels.
    static constexpr const char* NEXT_ROUND = "NextRound";
    static constexpr const char* CHECK_GAME_OVER = "CheckGameOver";

    // game1010_controller.cpp
    void OnStart() override;
    void OnDestroy() override;
    Position1010 OpenSavedGame();
    void InitGame(const Position1010& position);
    void ResumeTurn(const Position1010& position);
    void UpdateLabels();
    bool CanOpenMenu() const { return CanOperate() && !guideMode; }
    /// Shows a quest's toast, unless there is no such group or it has been shown before.
    bool AnnounceQuest(int gid);

    // board.cpp
    std::vector<Handle<Block1010Sc>> Blocks() const { return layout.blockLayer->Children<Block1010Sc>(); }
    std::vector<Handle<Shape1010Sc>> Shapes() const { return layout.shapeLayer->Children<Shape1010Sc>(); }
    void CreateGrids();
    void PutOnBoard(Block1010Sc& block, Coords cell);
    Shape1010Sc& OfferShape(const Shape1010Utils::Offer& offer);
    void FillShapes();
    void SolutionCheckForShapes();
    /// Previews blocks of one colour on these cells, and on no others.
    void HighlightGrids(const std::vector<Coords>& cells, int color);

    // saving.cpp
    void SaveBoardInfo();
    void SaveShapeInfo();
    void SaveRefreshTime() const;
    void SaveDailyScore() const;
    Routine SaveBoardAndShape();
    Routine OnShapeChanged();
    /// The score once the waves that are running have ended.
    int SettledScore() const;

    // touch.cpp
    void EnableUserOp();
    void DisableUserOp() { canOperate = false; }
    Vec2 Convert2ShapePosition(Vec2 worldPos) const { return layout.shapeLayer->WorldToLocal(worldPos); }
    bool CanPick(const Shape1010Sc& shape) const;
    void LiftShape(Vec2 worldPos);
    bool IsShapeMatch();
    void HighlightGridForMatch();
    void UnHighlightAllGrids();
    void DropShape();
    void ReturnShape();

    // turn.cpp
    Routine CheckMatchLine(float delay, std::vector<Coords> dropped);
    int MarkFullLines(const std::vector<Coords>& dropped);
    float StartCrushWave(int combo);
    Routine DoCrushEffect(float effectDelay, Coords coords, int color, int combo);
    Routine DoCrushBlock(float crushDelay, Handle<Node> blockTrans);
    Routine ShowComboEffect(float crushDelay, int combo);
    void AddScore(int add);
    void ShowScoreBonus(int milestone);
    void RaiseBestScore();
    void NextRound();
    void CancelTurnEnd();

    // hammer.cpp
    int HammersUsed() const { return starRefreshTime + adRefreshTime; }
    void ShowKnockDialog(bool gameOver, int shapeID, int color, int shapeIndex);
    void SwingHammerAt(Vec2 worldPos);
    void OnKnocked();
    void HideAllHammers();
    void UpdateHammers();

    // game_over.cpp
    void CheckGameOver();
    void RecordResult() override;
    Routine ShowGameOverDialog(float delay) override;

    // guide.cpp
    Routine ShowNextGuide();
    Routine OnGuideStepComplete(float delay);
    void StopCursorTween() { layout.guidePanel->StopCursorTween(); }
    void ShowGetFirstShape();
    const GuideInfo& CurrentGuideInfo() const { return Guide1010Utils::GUIDE_CONFIG.at(guideStep); }

    Layout1010 layout;

    bool canOperate = false;
    Handle<Shape1010Sc> currentShape;
    /// The cells under the dragged shape, the anchor's first; empty where it cannot land.
    std::vector<Coords> currentMatchGrids;

    int currentScore = 0;
    /// The points of blocks that are being cleared, and that their wave has not yet reached.
    int pendingScore = 0;
    /// Counts the line checks begun. Only the newest may end the turn.
    int newestLineCheck = 0;
    bool nextRoundWaiting = false;

    /// The hammers of this game that were paid for with a video, and with coins.
    int adRefreshTime = 0;
    int starRefreshTime = 0;
    bool knockingShape = false;
    int currentKnockIndex = NO_SLOT;

    bool needCheckGameOverAfterBonusDialogClose = false;
    bool needCheckGameOverAfterKnockDialogClose = false;
    /// From the give-up on, input stays closed and nothing is saved.
    bool gameEnded = false;

    bool guideMode = false;
    int guideStep = 0;
};
