#pragma once

#include <vector>

#include "games/watersort/layout.h"
#include "games/watersort/rules/sort_level_info.h"
#include "games/watersort/views/tube_sc.h"
#include "shell/ui/coin_scene.h"

namespace GameWaterSort {

/// One pour, as the undo remembers it.
struct PouringAction {
    Handle<TubeSc> sourceBottle;
    Handle<TubeSc> targetBottle;
    int height;
};

/// What is owed for the rewarded video that is showing.
enum class RVRewardType { ADD_COIN = 0, ADD_UNDO = 1, ADD_BOTTLE = 2, SKIP_LEVEL = 3 };

/// Runs the water sort. A level is set up, played and won, and leads to the next; it cannot be lost.
/// From the win to the next level only the level-done panel acts on the game.
class GameWaterController : public CoinScene, public BottleOwner {
public:
    static constexpr const char* NAME = "GameController";

    GameWaterController();

    int GetPlayingLevel() const override { return levelInfo.level; }
    bool CanOperate() const { return canOperate; }
    /// The levels without a banner, menus or a reward.
    bool IsGuideMode() const { return levelInfo.level < FIRST_REWARDED_LEVEL; }
    /// Whether the latest pour left nothing to pour. It ends nothing: the player may undo or restart.
    bool WasLeftStuck() const { return gameOver; }
    /// Null without such a bottle.
    TubeSc* GetBottleByIndex(int index) const;
    void OnPlayLevel(int level) { RestartLevel(level); }
    /// Redraws every bottle in the stored shape.
    void UpdateBottleTheme() const;

    // Buttons

    void OnClickRestart();
    void OnClickOptions();
    void OnClickThemes();
    void OnClickDailyTask();
    void OnClickCoinItem();
    void OnClickSolution();
    void OnSwithDayNightMode();
    void OnClickUndo();
    void OnClickAddBottle();
    void OnClickSkip();
    /// Skips without a video.
    void OnClickSkipTest();
    void OnClickNextLevel();
    static void OnClickHome();
    static void OnClickShare();

    // From the bottles

    void OnTouchBottle(TubeSc& bottle) override;
    void OnFillingComplete(TubeSc& bottle) override;
    void OnBallMoveComplete() override;
    void ShowNextGuide() override;
    void OnPouringComplete(TubeSc& /*sourceTube*/) { ShowNextGuide(); }

    // From dialogs and videos

    void OnRestart() override;
    void AddCoinAmount(int amount) override;
    void OnCoinBonusComplete(bool defaultReward) override;
    /// Shows a video, or a toast when none is ready. The reward is given however the video ends.
    void WatchVideoFor(RVRewardType reward);
    void OnAdClosed() override { GiveVideoReward(); }
    void OnAdComplete() override {}

    /// A coin reward, with the counter above every dialog.
    void OnGetLevelCompleteReward(int gemAmount);
    void SetCoinItemToTop() { coinItem->SetParent(*dialogLayer); }

private:
    static constexpr int FIRST_REWARDED_LEVEL = 3;

    void OnStart() override;
    void OnApplicationPause(bool paused) override;
    void UpdateDayNightMode(bool animation);

    bool TakesInput() const { return canOperate && !initingLevel && !givingReward && !levelComplete; }
    /// As `TakesInput`, and no water is on its way.
    bool IsAtRest() const { return TakesInput() && !IsAnyBottleBusy(); }
    bool CanOpenMenus() const;
    bool IsAnyBottleBusy() const;
    std::vector<Handle<TubeSc>> Bottles() const { return ui.bottleLayer->Children<TubeSc>(); }
    std::vector<BottleState> BottleStates() const;

    // Setting a level up
    void StartNextLevel();
    void RestartLevel(int level);
    void ClearAttempt();
    void ShowLoadError(int level);
    Routine SetUpBottles();
    Tween LevelBanner();
    /// Drops a new bottle into its place after `delay` seconds. Returns the seconds until it stands.
    float DropInBottle(int index, float delay);
    void FitBottleLayer() const;

    // Taps
    void OnTouchInGuide(TubeSc& bottle);
    void CompleteGuideStep();
    void SelectBottle(TubeSc& bottle);
    void UnselectBottle();
    /// Moves a bottle to its home, or above it while it is selected.
    static void MoveToPlace(TubeSc& bottle, float seconds);
    void DoPouring(TubeSc& fromTube, TubeSc& toTube);

    // The end of a level
    Routine ShowLevelDone(float wait);
    void DismissEmptyBottles() const;
    void GatherCompleteBottles();

    // Undo, extra bottle and skip
    bool CanAddBottle() const;
    Routine AddBottle();
    Routine GiveVideoReward();
    void UpdateGoodsBtn() const;

    WaterLayout ui;
    /// With its extra bottles; without any bottles when the level could not be read.
    SortLevelInfo levelInfo;
    std::vector<PouringAction> moveHistory;
    Handle<TubeSc> currentBottle;
    std::vector<int> guideStepsOfCurrentLevel;
    /// Counts the level starts, so that a timed step can tell that its own attempt is over.
    int attempt = 0;
    bool initingLevel = false;
    /// Set for good once the first level stands.
    bool canOperate = false;
    bool givingReward = false;
    bool levelComplete = false;
    bool gameOver = false;
    /// The won level's own coins are flying, and not those of a video.
    bool collectingLevelReward = false;
    RVRewardType rvRewardType = RVRewardType::ADD_COIN;
};

}  // namespace GameWaterSort
