#include "shell/ui/dialogs/dialog_watch_ad.h"

#include "shell/core/game_config.h"
#include "shell/ui/widgets/effects.h"

DialogWatchAd::DialogWatchAd() : VideoDialog({"DialogWatchAd", {800, 880}, "WATCH_TITLE", Theme::PRIZE}) {
    Node& panel = *dialogTransform;
    Effects::AddHalo(panel, {"Halo", {0, 170}, {460, 460}});
    panel.Add<Image>({"Coins", {0, 170}}, Sprites::Art("coin_pile"));
    panel.Add<Label>({"countLabel", {0, -40}}, "+" + std::to_string(GameConfig::RV_COIN_REWARD),
                     Theme::TEXT_SCORE, Theme::COIN);
    AddText("Description", -150, 60, "WATCH_TEXT");
    btnWatch = AddVideoButton(panel, "OnClickWatch", -300, "BUTTON_WATCH", [this] { OnClickWatch(); });
    AddCloseButton([this] { OnClickClose(); });
}

void DialogWatchAd::OnStart() {
    constexpr float SHINE_DELAY = 0.5F;
    SlideIn({Entrance::Side::LEFT, {0, 150}, 0.3F});
    btnWatch->StartShine({{-420, 360}, {-340, 440}, 1.2F, 1}, SHINE_DELAY);
    CallAfter(SHINE_DELAY, [this] { Effects::Beckon(btnWatch->Get("iconAd"), 1.2F); });
}

void DialogWatchAd::OnVideoReward() {
    GiveCoinsAfter(REWARD_DELAY, GameConfig::RV_COIN_REWARD);
}
