#pragma once

#include "shell/scenes/hub_layout.h"
#include "shell/ui/coin_scene.h"

/// The hub, from which the player opens the games.
class GameIndex : public CoinScene {
public:
    GameIndex();

    static void OnPlayZanth();
    static void OnPlay1010();
    static void OnPlayShoot2048();
    static void OnPlayWaterSort();
    static void OnClickRank();
    void OnClickStatsShoot() { ShowStatsShoot(0); }
    void OnClickStatsDrop() { ShowStatsDrop(0); }
    void OnClickDaily() { ShowDailyTask(0); }
    void OnClickVote() { ShowVoteDialog(0); }
    void OnClickSound() const { layout.soundBtn->Toggle(); }
    void OnClickCoinItem();

    void UpdateButtonStatus() const { layout.soundBtn->Refresh(); }
    /// Shows how many of the block puzzle's shape groups wait to be collected.
    void Refresh1010Corner() const;
    /// A shine passes over the games' cards, one after another, for ever.
    Routine ShowButtonHighlight(float delay);

private:
    void OnStart() override;
    /// Counts the launch, and offers the rate prompt or today's tasks.
    void Greet();
    void ShowRecords() const;

    // The buttons work during the delay, so each of these may find its dialog open, and then does nothing.
    Routine ShowVoteDialog(float delay);
    Routine ShowDailyTask(float delay);
    Routine ShowStatsShoot(float delay);
    Routine ShowStatsDrop(float delay);

    HubLayout layout;
};
