#pragma once

#include <string>

#include "shell/ui/coins/coin_flight.h"
#include "shell/ui/dialogs/video_dialog.h"

/// The end of a game: the score counts up, a coin reward is offered, which a video triples, the coins
/// fly to the counter, and then Restart and Home appear.
class GameOverDialog : public VideoDialog {
public:
    /// `best` already includes this game.
    void OnShow(int score, int best);
    /// Moves the scene's coin counter into the dialog, above the dim, where the coins then land.
    void TakeCoinItem(CoinItem& counter);

    virtual int GetCoinBonus(int score) const = 0;

protected:
    struct Setup {
        std::string name;
        /// Of one sweep of the video button's shine.
        float shineSeconds = 0.6F;
        /// Room for `extraSection`.
        float extraHeight = 0;
    };

    explicit GameOverDialog(const Setup& setup);

    /// The score has been counted and has had its moment.
    virtual void OnScoreCounted() { ShowCoinBonus(); }
    void ShowCoinBonus();
    Routine ShowButtons(float delay);

    /// Between the scores and the reward, for a game with more to show.
    Handle<Node> extraSection;

private:
    void AddScores(float y);
    void AddRewardAndButtons(float y);

    void OnStart() override { SlideIn({Entrance::Side::LEFT}); }
    void OnUpdate() override;
    Routine ShowContent(float delay);
    void CountScore();
    void FinishCounting();

    void OnClickDefaultBonus();
    void OnClickWatch() { WatchVideo(WhenNotReady::CLICK); }
    void OnVideoReward() override { AddRewardAfterVideo(REWARD_DELAY); }
    void AddRewardAfterVideo(float delay);
    void GiveCoinReward(bool triple);
    void OnClickRestart();
    static void OnClickHome();

    float shineSeconds;
    Handle<Label> scoreText;
    Handle<Label> bestText;
    Handle<Node> newBestIcon;
    Handle<Node> wrappedGift;
    Handle<Node> rewardSection;
    Handle<Node> coinIcon;
    Handle<Label> coinAddText;
    Handle<SlabButton> btnWatch;
    Handle<Node> buttonSection;
    Handle<CoinFlight> coinFlight;
    Handle<CoinItem> coinItem;

    int gameScore = 0;
    int bestScore = 0;
    int displayScore = 0;
    int coinRewardOfGame = 0;
};
