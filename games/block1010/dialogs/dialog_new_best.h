#pragma once

#include "engine/scene/node.h"

/// A winged crown that celebrates a best score for three seconds. It blocks nothing.
class DialogNewBest : public Node {
public:
    DialogNewBest();

    void OnShow();

private:
    Handle<Node> particleBurst;
    Handle<Node> particleStar;
    Handle<Node> wingLeft;
    Handle<Node> wingRight;
    Handle<Node> bestLabel;
};
