#include "platform/desktop/camera.h"

#include <SDL_image.h>

#include "engine/engine.h"

Camera::Camera(const Resources& resources)
    : rasterizer(resources),
      window(MakeWindow("", 1, 1, SDL_WINDOW_HIDDEN)),
      renderer(*window, SDL_RENDERER_TARGETTEXTURE),
      display(resources, rasterizer, renderer) {}

Bitmap Camera::Capture(Engine& engine) {
    const Vec2 pixels = engine.Host().screenPixels;
    // A window may have used up the engine's request to redraw; and so no picture depends on the last.
    display.Invalidate();
    display.Update(engine, pixels);

    Bitmap picture = BlankBitmap(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
    const auto target = Own(SDL_CreateTexture(renderer.Sdl(), SDL_PIXELFORMAT_ARGB8888,
                                              SDL_TEXTUREACCESS_TARGET, picture.width, picture.height),
                            "cannot make a picture of this size");
    if (SDL_SetRenderTarget(renderer.Sdl(), target.get()) != 0) ThrowSdlError("cannot draw the picture");
    renderer.Draw(display.List(), {0, 0, picture.width, picture.height});
    if (SDL_RenderReadPixels(renderer.Sdl(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                             Pitch(picture)) != 0) {
        ThrowSdlError("cannot read the picture");
    }
    return picture;
}

void SavePng(Bitmap picture, const std::filesystem::path& file) {
    const std::string failure = "cannot write " + file.string();
    SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "wb");
    if (!stream) ThrowSdlError(failure);
    const bool encoded = IMG_SavePNG_RW(ViewAsSurface(picture).get(), stream, 0) == 0;
    // The encoder does not look at what its writes return, but the stream remembers a failure.
    const bool written = std::ferror(stream->hidden.stdio.fp) == 0;
    if (SDL_RWclose(stream) != 0 || !encoded || !written) ThrowSdlError(failure);
}
