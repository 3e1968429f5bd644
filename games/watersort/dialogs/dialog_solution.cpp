/*
 * Builds the dialog that offers a solution video, and opens the video's page when the player
 * accepts. OnShow has to supply the level, since both the text and the link depend on it. Either
 * button closes the dialog.
 */
#include "games/watersort/dialogs/dialog_solution.h"

#include "games/watersort/rules/water_config.h"
#include "services/common_utils.h"
#include "services/global_manager.h"
#include "shell/ui/widgets/effects.h"

namespace GameWaterSort {

DialogSolution::DialogSolution() : Dialog({"DialogSolution", {800, 760}, "WATER_SOLUTION"}) {
    Effects::AddHalo(*dialogTransform, {"Halo", {0, 140}, {340, 340}})
        .Add<Image>({"Bulb", {}, {200, 200}}, Sprites::Icon("bulb"), Theme::COIN);
    description = AddText("Description", -70, 130);
    btnWatch = AddButton(*dialogTransform, "OnClickWatch", -240, "WATER_WATCH_SOLUTION", Theme::GO,
                         [this] { OnClickWatch(); });
    btnWatch->AddIcon("play");
    AddCloseButton([this] { OnClickClose(); });
}

void DialogSolution::OnShow(int l) {
    level = l;
    description->SetText("Get in trouble with level " + std::to_string(level) + "?");
}

void DialogSolution::OnStart() {
    SlideIn({Entrance::Side::BELOW, {0, 80}});
    btnWatch->StartShine({{-440, 400}, {-380, 460}, 1, 0.8F}, 0.5F);
}

void DialogSolution::OnClickWatch() {
    // Set before the page opens, because the browser sends the game to the background and the
    // player's return counts as a resume.
    GlobalManager::SetShowAdOnResume(false);
    // A level without a video opens nothing, and the dialog just closes.
    if (WaterConfig::HasSolutionVideo(level)) CommonUtils::OpenUrl(WaterConfig::GetSolutionVideoUrl(level));
    OnClickClose();
}

}  // namespace GameWaterSort
