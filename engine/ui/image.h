#pragma once

#include <string>

#include "engine/ui/graphic.h"

enum class FillMethod {
    /// From the left edge. A nine-slice image keeps both its rounded ends.
    BAR,
    /// Clockwise from twelve o'clock.
    RADIAL,
};

/// A sprite stretched over the node's rectangle and multiplied by its colour; without a sprite, a
/// plain rectangle. A sprite is named by its resource path without the ending: "Images/art/coin".
class Image : public Graphic {
public:
    /// A placement without a size takes the sprite's own.
    explicit Image(const Placement& placement, std::string sprite = "", Rgba color = WHITE);

    const std::string& Sprite() const { return sprite; }
    void SetSprite(const std::string& value) { SetVisibly(sprite, value); }
    void SetSizeToSprite();

    /// Draws the sprite's four quarters as corners of this size, and stretches its middle lines
    /// between them: a circle becomes a rounded rectangle. Corners shrink to fit.
    void SetNineSlice(float cornerSize) { SetVisibly(corner, cornerSize); }
    /// Multiplies the colour by a ramp from the top edge to the bottom edge.
    void SetGradient(Rgba top, Rgba bottom);

    float Fill() const { return fill; }
    /// How much is shown, from 0 to 1.
    void SetFill(float amount);
    void SetFillMethod(FillMethod method) { SetVisibly(fillMethod, method); }

protected:
    void Draw(Painter& painter) const override;
    /// The sprite's outline, each row taken from its first to its last opaque point.
    const Silhouette* MaskShape(Painter& painter) const override;

private:
    std::string sprite;
    float corner = 0;
    Rgba topShade = WHITE;
    Rgba bottomShade = WHITE;
    float fill = 1;
    FillMethod fillMethod = FillMethod::BAR;
};
