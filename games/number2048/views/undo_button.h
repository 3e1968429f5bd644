#pragma once

#include "shell/ui/widgets/slab_button.h"

/// The face of Vadiv 2048's undo button, which takes the colour of the block that it would take back.
class UndoButton {
public:
    UndoButton() = default;
    explicit UndoButton(SlabButton& button);

    void Enable(Rgba blockColor) const;
    void Disable() const;

private:
    Handle<SlabButton> btnUndo;
    Handle<Graphic> undoImage;
    /// Covers the colour while there is nothing to take back.
    Handle<Node> undoImageDisabled;
};
