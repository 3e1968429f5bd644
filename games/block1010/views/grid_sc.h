#pragma once

#include "engine/ui/graphic.h"
#include "shell/core/coords.h"

/// The background of a cell, which can preview the block that would land on it.
class GridSc : public Node {
public:
    explicit GridSc(const Placement& placement);

    using Node::SetPosition;
    /// Makes this the background of a cell, and moves it there.
    void SetPosition(int r, int c);
    Coords GetCoords() const { return coords; }

    void ShowMatch(int colorType);
    void HideMatch() { matchImage->SetColor(TRANSPARENT_WHITE); }

private:
    Handle<Graphic> matchImage;
    Coords coords;
};
