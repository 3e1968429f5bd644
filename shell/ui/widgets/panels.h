#pragma once

#include "engine/ui/image.h"
#include "shell/ui/theme.h"

/// Paints a rounded slab with a darker lip and a faint gloss.
void PaintSlab(Painter& painter, Rect rect, Rgba color, float corner);
/// How much of a slab's height is lip. What stands on the slab sits half of this above its centre.
float SlabLip(float height);

/// The body of a tile, a card or a dialog. It follows its size and colour, so both can be tweened.
class Slab : public Graphic {
public:
    Slab(const Placement& placement, Rgba color, float corner = Theme::CORNER)
        : Graphic(placement, color), corner(corner) {}

protected:
    void Draw(Painter& painter) const override { PaintSlab(painter, LocalRect(), Color(), corner); }

private:
    float corner;
};

/// A flat rounded rectangle. A corner of half its height or more makes a pill.
Image& AddRounded(Node& parent, const Placement& placement, Rgba color, float corner = Theme::CORNER);
/// The outline of one, a quarter of `corner` thick.
Image& AddOutline(Node& parent, const Placement& placement, Rgba color, float corner = Theme::CORNER);
/// A well with a bar in it. Returns the bar, which bears the placement's name and starts empty.
Image& AddProgressBar(Node& parent, const Placement& placement, Rgba color = Theme::GO);
/// The night-blue ground of a scene.
void AddBackdrop(Node& parent);
