#pragma once

#include <set>

#include "engine/ui/graphic.h"
#include "shell/core/coords.h"

/// One coloured block: first a part of a shape, and after the drop a part of the board.
class Block1010Sc : public Node {
public:
    /// A little less than a cell, which leaves a gap between neighbours.
    static constexpr Vec2 SIZE{98, 98};
    static constexpr float CORNER = 18;
    static constexpr int FADE_TWEEN_ID = 100;

    static Rgba ColorOf(int colorIndex);

    explicit Block1010Sc(const Placement& placement);

    void InitBlock(int r, int c, int color);
    void SetColor(int color);
    int GetColorIndex() const { return colorIndex; }
    /// The cell on the board, or the offset within the shape.
    Coords GetCoords() const { return coords; }
    void SetCoords(Coords value) { coords = value; }
    /// Fades between the normal look and the dimmed one.
    void SetEnabled(bool enable);

    // Clearing

    void AddDistanceToCrushSource(int distance) { distanceToCrushSource.insert(distance); }
    const std::set<int>& GetDistancesToCrushSource() const { return distanceToCrushSource; }
    bool IsCrushSource() const { return distanceToCrushSource.contains(0); }
    bool ShouldCrush() const { return !distanceToCrushSource.empty(); }
    /// A crushed block holds its cell until the wave reaches it.
    bool IsCrushed() const { return crushed; }
    void SetCrushed() { crushed = true; }

private:
    Handle<Graphic> blockImage;
    Handle<Node> blockDarkImage;
    Coords coords{-1, -1};
    int colorIndex = 0;
    bool enabled = true;
    bool crushed = false;
    std::set<int> distanceToCrushSource;
};
