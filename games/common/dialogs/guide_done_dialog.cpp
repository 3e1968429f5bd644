/*
 * Celebrates the end of a guide and leads on to the first real game. `SetGame` has to name the
 * game before Play is clicked, since the click looks that id up in `games`. The entries hold
 * references, so the data objects must outlive the dialog.
 */
#include "games/common/dialogs/guide_done_dialog.h"

#include <algorithm>

#include "shell/core/audio_manager.h"
#include "shell/ui/widgets/effects.h"

GuideDoneDialog::GuideDoneDialog(std::vector<Game> games)
    : Dialog({"GuideDoneDialog", {800, 820}, "GUIDE_DONE_TITLE", Theme::PRIZE}), games(std::move(games)) {
    Node& panel = *dialogTransform;
    Effects::AddHalo(panel, {"Halo", {0, 130}, {460, 460}});
    panel.Add<Image>({"Trophy", {0, 130}}, Sprites::Art("trophy"));
    AddText("Description", -100, 120, "GUIDE_DONE_TEXT");
    btnPlay = AddButton(panel, "OnClickPlay", -270, "BUTTON_PLAY", Theme::GO, [this] { OnClickPlay(); });
    btnPlay->AddIcon("play");
    // Sent to the back so that the confetti does not cover the trophy, the text or the button.
    panel.Add<Particles>({"Confetti", {0, 200}}, Effects::Confetti()).SendToBack();
}

void GuideDoneDialog::OnStart() {
    SlideIn({Entrance::Side::BELOW, {0, 80}});
    btnPlay->StartShine({{-420, 460}, {-360, 520}, 1, 0.6F}, 0.5F);
}

void GuideDoneDialog::OnClickPlay() {
    AudioManager::Instance().PlayClick();
    const auto game =
        std::ranges::find_if(games, [this](const Game& g) { return g.data.GameId() == gameName; });
    if (game == games.end()) return;
    // Marked before the scene changes; `false` then starts the game without its saved state.
    game->data.SetGuideComplete(true);
    game->gotoGame(false);
}
