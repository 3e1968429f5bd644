/*
 * Shows a new level and pays its reward. The constructor builds the badge, the bar and two
 * buttons, OnStart drops the panel into place, and OnShow fills the bar and changes the number.
 * The player then either takes the plain reward or watches a video for the other one.
 */
#include "games/zanth/dialogs/dialog_level_up.h"

#include <utility>

#include "engine/motion/tweens.h"
#include "games/zanth/data/data_hex_utils.h"
#include "games/zanth/rules/utils_hex.h"
#include "games/zanth/views/hex_art.h"
#include "shell/core/audio_manager.h"
#include "shell/ui/widgets/effects.h"
#include "shell/ui/widgets/panels.h"

namespace GameZanth {
namespace {

constexpr Vec2 BADGE_CENTRE{0, 190};
constexpr Vec2 BADGE_SIZE = HEX_ART.cellSize * 1.9F;

constexpr Vec2 ENTRANCE_FROM{0, 150};
constexpr Vec2 ENTRANCE_TO{0, 50};
constexpr float ENTRANCE_SECONDS = 0.85F;

constexpr float FILL_DELAY = 0.5F;
constexpr float FILL_SECONDS = 0.95F;
constexpr float OLD_LEVEL_FADE_SECONDS = 0.2F;
constexpr float NEW_LEVEL_FADE_SECONDS = 0.5F;

/// A beginner's first levels come without an advert.
constexpr int FIRST_LEVEL_WITH_ADVERT = 4;

std::string RewardText(int coins) {
    return '+' + std::to_string(coins);
}

}  // namespace

DialogLevelUp::DialogLevelUp() : VideoDialog({"DialogLevelUp", {800, 1000}, "LEVEL_UP_TITLE", Theme::PRIZE}) {
    Node& panel = *dialogTransform;
    Effects::AddHalo(panel, {"Halo", BADGE_CENTRE, {500, 500}});
    auto& badge = panel.Add<Image>({"Badge", BADGE_CENTRE, BADGE_SIZE}, HEX_ART.Sprite("tile"), Theme::TOOL);
    badge.Add<Image>({"Gloss", {}, BADGE_SIZE}, HEX_ART.Sprite("gloss"));
    levelText = badge.Add<Label>({"levelText", {0, 10}, {220, 0}}, "", Theme::TEXT_HUGE);
    progressImage = AddProgressBar(panel, {"progressImage", {0, -70}, {Theme::WIDE_BUTTON.x, 36}});

    AddVideoButton(panel, "OnClickTripleReward", -220, "BUTTON_WATCH", [this] { OnClickTripleReward(); })
        .AddCoinAmount("rewardRvText")
        .SetText(RewardText(UtilsHex::LEVELUP_REWARD_RV));
    AddButton(panel, "OnClickContinue", -375, "BUTTON_CONTINUE", Theme::QUIET, [this] { OnClickContinue(); })
        .AddCoinAmount("rewardText")
        .SetText(RewardText(UtilsHex::LEVELUP_REWARD));
}

void DialogLevelUp::OnStart() {
    Node& panel = *dialogTransform;
    panel.SetPosition(ENTRANCE_FROM);
    panel.SetOpacity(0);
    // Unscaled, so that the panel also arrives while game time is slowed or stopped.
    Tweens::Move(panel, ENTRANCE_TO, ENTRANCE_SECONDS)
        .Join(Tweens::Fade(panel, 1, ENTRANCE_SECONDS))
        .Unscaled()
        .Play();
}

void DialogLevelUp::OnShow(Handle<IGameCallback> cb, int newLevel) {
    SetGameCallBack(std::move(cb));
    AudioManager::Instance().PlayLevelUp();
    // Starts from the level just left: for level 5 the badge shows 4 first.
    levelText->SetNumber(newLevel - 1);
    // The bar starts at 0.5 seconds and is full at 1.45. The old number has faded by 1.65, when
    // the text is changed unseen, and the new one is fully visible at 2.15.
    Tweens::Fill(*progressImage, 1, FILL_SECONDS)
        .Delayed(FILL_DELAY)
        .Append(Tweens::Fade(*levelText, 0, OLD_LEVEL_FADE_SECONDS))
        .AppendCallback([this, newLevel] {
            levelText->SetNumber(newLevel);
            // Sent to the back so that the confetti does not cover the badge and the buttons.
            dialogTransform->Add<Particles>({"Confetti", BADGE_CENTRE}, Effects::Confetti()).SendToBack();
        })
        .Append(Tweens::Fade(*levelText, 1, NEW_LEVEL_FADE_SECONDS))
        .Play();
}

void DialogLevelUp::OnClickContinue() {
    // Without a callback no coins are given, but the dialog still closes.
    if (gameCallback) {
        // CheckUserLevelUp stores the new level before it opens this dialog, so reaching level 3
        // passes false here and reaching level 4 passes true.
        gameCallback->GiveCoinBonus({}, UtilsHex::LEVELUP_REWARD,
                                    DataHexUtils::GetLevel() >= FIRST_LEVEL_WITH_ADVERT);
    }
    Destroy();
}

void DialogLevelUp::OnVideoReward() {
    // Pays the video's amount in place of the plain one, without the level test of
    // OnClickContinue.
    GiveCoinsAfter(REWARD_DELAY, UtilsHex::LEVELUP_REWARD_RV);
}

}  // namespace GameZanth
