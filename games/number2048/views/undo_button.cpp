#include "games/number2048/views/undo_button.h"

#include "engine/motion/tweens.h"
#include "shell/ui/widgets/panels.h"

UndoButton::UndoButton(SlabButton& button) : btnUndo(button) {
    // The button's own slab cannot be tweened, so a slab that can takes its place.
    button.SetColor(TRANSPARENT_WHITE);
    undoImage = button.Add<Slab>({"undoImage", {}, button.Size()}, Theme::QUIET);
    undoImage->SendToBack();
    undoImageDisabled = undoImage->Add<Slab>({"undoImageDisabled", {}, button.Size()}, Theme::QUIET);
}

void UndoButton::Enable(Rgba blockColor) const {
    btnUndo->SetEnabled(true);
    undoImageDisabled->SetOpacity(0);
    Tweens::Tint(*undoImage, blockColor, 0.2F).Play();
}

void UndoButton::Disable() const {
    btnUndo->SetEnabled(false);
    undoImageDisabled->SetOpacity(1);
}
