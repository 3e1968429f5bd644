#pragma once

#include <SDL_rect.h>

#include "engine/core/geometry.h"

/// The largest area of the shape of `screen` that fits, centred, into `room`. Never empty.
SDL_Rect Letterbox(Vec2 screen, SDL_Point room);

/// The world position of a point of the window, when `area` shows a view of `viewSize`.
Vec2 WindowToWorld(SDL_Point point, const SDL_Rect& area, Vec2 viewSize);
