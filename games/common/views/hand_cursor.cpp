/*
 * Adds the hand image with its pivot on the fingertip, so the node's position is the point it
 * indicates.
 */
#include "games/common/views/hand_cursor.h"

#include "shell/ui/theme.h"

Image& AddHandCursor(Node& parent, std::string name) {
    constexpr Vec2 FINGERTIP{0.345F, 0.96F};
    return parent.Add<Image>({.name = std::move(name), .size = {162, 198}, .pivot = FINGERTIP},
                             Sprites::Art("hand"));
}
