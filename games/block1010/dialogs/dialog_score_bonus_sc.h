#pragma once

#include <limits>

#include "games/common/dialogs/milestone_dialog.h"

/// Offers a few coins for a round score, or several times as many for a video.
class ScoreBonusDialog : public MilestoneDialog {
public:
    static constexpr const char* NAME = "BonusDialog";

    /// `score` is the multiple of `Utils1010::SCORE_BONUS` that has been reached.
    void OnShow(int score);

protected:
    struct Terms {
        /// "{0}" stands for the score.
        const char* description;
        int mostForVideo = std::numeric_limits<int>::max();
        /// The seconds from the end of the video to its coins.
        float videoDelay = REWARD_DELAY;
    };

    explicit ScoreBonusDialog(const Terms& terms);

private:
    void OnClickGet();

    Terms terms;
};

/// The block puzzle's score bonus.
class DialogScoreBonusSc : public ScoreBonusDialog {
public:
    DialogScoreBonusSc()
        : ScoreBonusDialog({
              .description =
                  "Congratulations! You get {0} points in this game. \n\n Get your reward and continue.",
              .mostForVideo = 200,
              .videoDelay = 0.25F,
          }) {}
};
