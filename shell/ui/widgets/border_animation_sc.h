#pragma once

#include "engine/core/color.h"
#include "engine/scene/node.h"

/// A dashed frame around the node's rectangle, whose four lines run counter-clockwise for ever.
class BorderAnimationSc : public Node {
public:
    BorderAnimationSc(const Placement& placement, Rgba color);

protected:
    void OnStart() override;

private:
    Node& AddLine(std::string name, Vec2 side, Rgba color);

    Handle<Node> lineBottom;
    Handle<Node> lineRight;
    Handle<Node> lineTop;
    Handle<Node> lineLeft;
};
