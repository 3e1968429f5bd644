#pragma once

#include "games/block1010/views/shape1010_sc.h"

/// The square in which a quest shows the shape that it wins, before two bursts of rays.
class QuestEmblem : public Node {
public:
    explicit QuestEmblem(const Placement& placement);

    /// Shows the group's first shape, in a colour that goes with its id; once for each emblem.
    Shape1010Sc& ShowGroup(int gid);
    /// Starts the bursts anew, each turning by so many degrees a second.
    void ShowBursts(float degrees1, float degrees2);
    void HideBursts();

private:
    Handle<Node> burst1;
    Handle<Node> burst2;
    Handle<Node> shapeBg;
};
