#pragma once

#include "engine/draw/display.h"
#include "engine/host/resources.h"
#include "platform/desktop/sdl_rasterizer.h"

/// Builds the draw list as a window would, without one, so that missing sprites reach the log.
class PictureCheck final : private TexturePages {
public:
    /// Throws an `AppFault` for a missing text, an empty picture or a corner that is nowhere.
    void Check(Engine& engine);

private:
    void ResetPages(int /*pageSize*/) override {}
    void Upload(int /*page*/, int /*x*/, int /*y*/, const Bitmap& /*bitmap*/) override {}

    Resources resources = Resources::BesideProgram();
    SdlRasterizer rasterizer{resources};
    Display display{resources, rasterizer, *this};
};
