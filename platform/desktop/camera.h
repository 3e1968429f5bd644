#pragma once

#include <filesystem>

#include "engine/draw/display.h"
#include "platform/desktop/renderer.h"
#include "platform/desktop/sdl.h"
#include "platform/desktop/sdl_rasterizer.h"

/// Takes pictures of an engine's screen at its full size, with or without a display.
class Camera {
public:
    explicit Camera(const Resources& resources);

    Bitmap Capture(Engine& engine);

private:
    SdlRasterizer rasterizer;
    SdlVideo video{SdlVideo::Output::OFFSCREEN};
    SdlPointer<SDL_Window> window;
    Renderer renderer;
    Display display;
};

/// Throws a `DesktopError` when the file cannot be written.
void SavePng(Bitmap picture, const std::filesystem::path& file);
