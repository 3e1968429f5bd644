/*
 * Declares the game-over panel, which gets its final score through OnShow and can have its coins
 * and quest badge refreshed separately afterwards. Its count-up rests on two numbers:
 * `displayScore` climbs from 0 to `score` and stops there.
 */
#pragma once

#include <string>

#include "shell/ui/coins/coin_item.h"
#include "shell/ui/dialogs/dialog.h"
#include "shell/ui/widgets/badge.h"

/// A game-over panel without a reward, with switches and with ways to the quests and daily tasks.
class DialogGameOverSc : public Dialog {
public:
    static constexpr const char* NAME = "DialogGameOver";

    DialogGameOverSc();

    void OnShow(const std::string& gameName, int finalScore);
    void RefreshCoinAmount() { coinItem->RefreshCoinCount(); }
    void RefreshQuestCorner();

private:
    void AddToolRow();
    void OnStart() override;
    void OnUpdate() override;
    void RefreshSwitches();

    void OnClickSound();
    void OnClickMusic();
    void OnClickQuest();
    void OnClickDailyTask();
    void OnClickRestart();
    void OnClickHome();

    Handle<Label> scoreText;
    Handle<Label> bestText;
    Handle<CoinItem> coinItem;
    // Once OnShow has run, exactly one of these two is active.
    Handle<Node> bestIcon;
    Handle<Node> newBestIcon;
    Handle<Node> soundBtn;
    Handle<Node> musicBtn;
    Badge questBadge;
    int score = 0;
    int displayScore = 0;
};
