/*
 * Builds the frame that dialogs share: a dim that fades in, a panel with a title ribbon, and a
 * toast above both. Derived dialogs fill `dialogTransform` with the helpers here, whose buttons go
 * through `WhileClickable`, and slide the panel in once they start. The animations run on unscaled
 * time, so they also play while game time stands still.
 */
#include "shell/ui/dialogs/dialog.h"

#include "engine/motion/tweens.h"
#include "shell/core/audio_manager.h"
#include "shell/core/language_change_listner.h"
#include "shell/core/layout_utils.h"
#include "shell/ui/widgets/panels.h"

namespace {

constexpr Vec2 RIBBON_SIZE{540, 140};
constexpr float PANEL_CORNER = 60;
constexpr float TEXT_MARGIN = 60;

// A text with a key gets a label that is bound to the locale; one without a key gets a plain
// label, for the dialog's code to write.
Label& AddLabel(Node& parent, const Placement& placement, const std::string& textKey, float fontSize,
                Rgba color) {
    if (textKey.empty()) return parent.Add<Label>(placement, "", fontSize, color);
    return parent.Add<LanguageChangeListner>(placement, textKey, fontSize, color);
}

}  // namespace

Dialog::Dialog(const DialogLook& look) : Blocker(FullScreen(look.name)) {
    auto& dim = Add<Image>(FullScreen("Dim"), "", Theme::DIM);
    dim.SetOpacity(0);
    Tweens::Fade(dim, 1, 0.15F).Unscaled().Play();

    dialogTransform = Add<Slab>({"dialogTransform", {}, look.panelSize}, Theme::PANEL, PANEL_CORNER);
    auto& ribbon =
        dialogTransform->Add<Slab>({"Ribbon", {0, -8}, RIBBON_SIZE, Anchor::TOP}, look.ribbon, 44.0F);
    titleText = AddLabel(ribbon, {"titleText", {0, SlabLip(RIBBON_SIZE.y) / 2}, RIBBON_SIZE - Vec2{70, 40}},
                         look.titleKey, Theme::TEXT_TITLE, WHITE);
    messageDialog = Add<MessageDialog>();
}

// Half the screen plus half the panel puts the panel's edge right on the screen's edge. On a
// screen 1080 wide, a panel of 960 starts at x = -1020, so its right edge is at -540. The other
// coordinate is already the final one, which keeps the path straight.
void Dialog::SlideIn(const Entrance& entrance) {
    const Vec2 outside =
        (Vec2{LayoutUtils::RealWidth(), LayoutUtils::RealHeight()} + dialogTransform->Size()) / -2;
    dialogTransform->SetPosition(entrance.from == Entrance::Side::LEFT ? Vec2{outside.x, entrance.to.y}
                                                                       : Vec2{entrance.to.x, outside.y});
    Tweens::Move(*dialogTransform, entrance.to, entrance.seconds).Eased(Ease::OUT_BACK).Unscaled().Play();
}

// The flag is read at the tap, not when the button is made, so clearing `canClick` stops buttons
// that already exist.
Button::Handler Dialog::WhileClickable(Button::Handler handler) {
    return [this, handler = std::move(handler)] {
        if (canClick) handler();
    };
}

SlabButton& Dialog::AddButton(Node& parent, std::string name, float y, const std::string& textKey, Rgba color,
                              Button::Handler onClick) {
    // The colour also picks the size: passing `Theme::QUIET` is what makes a button a quiet one.
    const Vec2 size = color == Theme::QUIET ? Theme::QUIET_BUTTON : Theme::WIDE_BUTTON;
    auto& button =
        parent.Add<SlabButton>({std::move(name), {0, y}, size}, color, WhileClickable(std::move(onClick)));
    button.AddCaption(textKey);
    return button;
}

void Dialog::AddCloseButton(Button::Handler onClick, std::string name) {
    AddIconButton(*dialogTransform, {std::move(name), {-34, -12}, {110, 110}, Anchor::TOP_RIGHT}, "close",
                  Theme::QUIET, WhileClickable(std::move(onClick)));
}

Label& Dialog::AddText(std::string name, float y, float height, const std::string& textKey) {
    const Vec2 size{dialogTransform->Size().x - 2 * TEXT_MARGIN, height};
    Label& label = AddLabel(*dialogTransform, {std::move(name), {0, y}, size}, textKey, Theme::TEXT_BODY,
                            Theme::SECOND_TEXT);
    label.SetWrapping(true);
    return label;
}

void Dialog::Close() {
    AudioManager::Instance().PlayClick();
    Destroy();
}

void Dialog::CloseAndReport() {
    Close();
    // Empty when the dialog was opened without a callback; then there is nobody to tell.
    if (gameCallback) gameCallback->OnDialogClosed();
}
