#include "shell/ui/dialogs/dialog_vote.h"

#include "services/common_utils.h"

DialogVote::DialogVote() : Dialog({"VoteDialog", {800, 760}, "VOTE_TITLE", Theme::PRIZE}) {
    Node& panel = *dialogTransform;
    panel.Add<Image>({"Glow", {0, 160}, {720, 340}}, Sprites::Fx("glow"), Theme::COIN.WithAlpha(0.3F));
    for (const float place : {-2.0F, 2.0F, -1.0F, 1.0F, 0.0F}) {
        const float side = 156 - 22 * std::abs(place);
        panel
            .Add<Image>({"Star", {place * 138, 185 - 11 * place * place}, {side, side}}, Sprites::Art("star"))
            .SetRotation(-9 * place);
    }
    AddText("Description", -30, 180, "VOTE_TEXT");
    btnVote = AddButton(panel, "OnClickVote", -240, "BUTTON_RATE", Theme::GO, [this] { OnClickVote(); });
    btnVote->AddIcon("star");
    AddCloseButton([this] { OnClickClose(); });
}

void DialogVote::OnStart() {
    SlideIn({Entrance::Side::BELOW, {0, 80}});
    btnVote->StartShine({{-440, 400}, {-380, 460}, 1, 0.8F}, 0.5F);
}

void DialogVote::OnClickVote() {
    CommonUtils::GoToStore();
    OnClickClose();
}
