#include "shell/ui/widgets/panels.h"

#include <algorithm>

#include "engine/draw/painter.h"

float SlabLip(float height) {
    return std::min(height * 0.075F, 16.0F);
}

void PaintSlab(Painter& painter, Rect rect, Rgba color, float corner) {
    constexpr float LIP_SHADE = 0.3F;
    constexpr float GLOSS = 0.13F;
    if (color.a <= 0) return;

    const float lip = SlabLip(rect.height);
    const float fitted = std::min({corner, rect.width / 2, (rect.height - lip) / 2});
    const Rgba lipColor = color.Darker(LIP_SHADE);
    // A short lip spares filling a large panel twice, but its upper edge would show through a faded face.
    const float lipHeight = painter.Opacity() * color.a < 1 ? rect.height : 2 * fitted;
    painter.Sprite(Sprites::ROUND, {rect.x, rect.y, rect.width, lipHeight}, {lipColor, lipColor}, fitted);
    painter.Sprite(Sprites::ROUND, {rect.x, rect.y + lip, rect.width, rect.height - lip},
                   {color.Lighter(GLOSS), color}, fitted);
}

Image& AddRounded(Node& parent, const Placement& placement, Rgba color, float corner) {
    auto& image = parent.Add<Image>(placement, Sprites::ROUND, color);
    image.SetNineSlice(corner);
    return image;
}

Image& AddOutline(Node& parent, const Placement& placement, Rgba color, float corner) {
    Image& image = AddRounded(parent, placement, color, corner);
    image.SetSprite(Sprites::ROUND_OUTLINE);
    return image;
}

Image& AddProgressBar(Node& parent, const Placement& placement, Rgba color) {
    Placement wellPlacement = placement;
    wellPlacement.name += "Well";
    Image& well = AddRounded(parent, wellPlacement, Theme::WELL, placement.size.y);
    Image& bar = AddRounded(well, {placement.name, {}, placement.size}, color, placement.size.y);
    bar.SetFill(0);
    return bar;
}

void AddBackdrop(Node& parent) {
    parent.Add<Image>(FullScreen("Backdrop")).SetGradient(Theme::GROUND_TOP, Theme::GROUND_BOTTOM);
}
