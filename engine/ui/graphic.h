/*
 * Holds one colour for a node and passes changes through SetVisibly; SetAlpha goes the same way,
 * keeping the current red, green and blue.
 */
#pragma once

#include "engine/core/color.h"
#include "engine/scene/node.h"

/// A node that paints something in one colour.
class Graphic : public Node {
public:
    Rgba Color() const { return color; }
    void SetColor(Rgba value) { SetVisibly(color, value); }
    void SetAlpha(float alpha) { SetColor(color.WithAlpha(alpha)); }

protected:
    Graphic(const Placement& placement, Rgba color) : Node(placement), color(color) {}

private:
    Rgba color;
};
