#include "shell/ui/widgets/message_dialog.h"

#include "engine/core/app_state.h"
#include "engine/motion/tweens.h"
#include "shell/ui/widgets/panels.h"

namespace {

constexpr Vec2 PANEL_SIZE{760, 128};

/// All toasts share one tween id, so a new one stops the fade of any other, which must then be hidden.
struct NewestToast {
    Handle<Node> panel;
};

}  // namespace

MessageDialog::MessageDialog()
    : Node({"messageDialog", {0, 120}}),
      dialogTrans(AddRounded(*this, {"dialogTrans", {}, PANEL_SIZE}, Theme::WELL.WithAlpha(0.96F), 40)) {
    AddOutline(*dialogTrans, {"Rim", {}, PANEL_SIZE}, Theme::QUIET, 40);
    msgText = dialogTrans->Add<Label>({"msgText", {}, PANEL_SIZE - Vec2{80, 40}}, "", Theme::TEXT_LARGE);
    dialogTrans->SetOpacity(0);
}

Routine MessageDialog::ShowMessage(std::string msg) {
    SetActive(true);
    co_await EndOfFrame();

    Tweens::Kill(MSG_TWEEN);
    Handle<Node>& newest = AppState<NewestToast>().panel;
    if (newest) newest->SetOpacity(0);
    newest = dialogTrans;

    BringToFront();
    msgText->SetText(msg);
    msgText->SetColor(TRANSPARENT_WHITE);
    msgText->SetPosition({0, -30});
    dialogTrans->SetOpacity(1);
    Tweens::Move(*msgText, {0, 0}, 0.1F)
        .Join(Tweens::FadeColor(*msgText, 1, 0.1F))
        .Insert(1.2F, Tweens::Fade(*dialogTrans, 0, 0.3F))
        .Id(MSG_TWEEN)
        .Play();
}
