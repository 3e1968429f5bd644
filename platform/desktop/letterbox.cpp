#include "platform/desktop/letterbox.h"

#include <algorithm>
#include <cmath>

SDL_Rect Letterbox(Vec2 screen, SDL_Point room) {
    const float scale =
        std::min(static_cast<float>(room.x) / screen.x, static_cast<float>(room.y) / screen.y);
    const int width = std::max(1, static_cast<int>(std::lround(screen.x * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(screen.y * scale)));
    return {(room.x - width) / 2, (room.y - height) / 2, width, height};
}

Vec2 WindowToWorld(SDL_Point point, const SDL_Rect& area, Vec2 viewSize) {
    // Measured to the middle of the pixel, so that those along the edges still lie inside the view.
    const float across = (static_cast<float>(point.x - area.x) + 0.5F) / static_cast<float>(area.w);
    const float down = (static_cast<float>(point.y - area.y) + 0.5F) / static_cast<float>(area.h);
    return Vec2{across - 0.5F, 0.5F - down} * viewSize;
}
