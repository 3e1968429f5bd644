/*
 * Draws icon, shadow and glyphs from a cached layout, which is made in Draw and dropped when the
 * text or its format changes.
 */
#include "engine/ui/label.h"

#include "engine/draw/painter.h"

Label::Label(const Placement& placement, std::string text, float fontSize, Rgba color, TextAlign align)
    : Graphic(placement, color), text(std::move(text)), format{.fontSize = fontSize, .align = align} {}

void Label::SetIcon(const std::string& sprite) {
    SetVisibly(icon, sprite);
    // Swapping one icon for another keeps the layout; only gaining or losing an icon drops it.
    SetLaidOut(format.hasIcon, !sprite.empty());
}

void Label::Draw(Painter& painter) const {
    constexpr float SHADOW_DROP_PER_SIZE = 0.06F;
    const float alpha = Color().a;
    if (alpha <= 0) return;
    // Resizing the node does not pass through SetLaidOut, so the box is compared here.
    if (!layout || layout->box != LocalRect()) layout = LayOutText(text, format, LocalRect(), painter.Font());

    if (format.hasIcon) painter.Sprite(icon, layout->icon, {WHITE.WithAlpha(alpha), WHITE.WithAlpha(alpha)});
    if (shadow.a > 0) {
        for (PlacedGlyph glyph : layout->glyphs) {
            glyph.pen.y -= glyph.size * SHADOW_DROP_PER_SIZE;
            painter.Glyph(glyph, shadow.WithAlpha(shadow.a * alpha));
        }
    }
    for (const PlacedGlyph& glyph : layout->glyphs) {
        painter.Glyph(glyph, glyph.color.value_or(Color()).WithAlpha(alpha));
    }
}
