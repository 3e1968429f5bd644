/*
 * Draws the banner placeholder and refits it to the view on each update, by moving it again to the
 * edge it already has.
 */
#include "platform/desktop/stand_ins/banner_strip.h"

#include "engine/engine.h"
#include "platform/desktop/stand_ins/look.h"

using namespace StandInLook;

BannerStrip::BannerStrip(BannerPosition edge) : Blocker({"Banner"}), edge(edge) {
    constexpr float CAPTION_ALPHA = 0.5F;
    ground = Add<Image>({"ground", {}, {CARD_WIDTH, HEIGHT}}, "", WELL);
    Add<Label>({"Text", {}, {CARD_WIDTH, HEIGHT}}, "advert space", SMALL_TEXT,
               SECOND_TEXT.WithAlpha(CAPTION_ALPHA));
    MoveTo(edge);
    SetUpdating(true);
}

void BannerStrip::MoveTo(BannerPosition value) {
    edge = value;
    const Vec2 view = Engine::Current().ViewSize();
    // Measured from the centre of the view: at a height of 1920 the strip's centre lies 895 up or
    // down, so its outer side meets the edge.
    const float offset = (view.y - HEIGHT) / 2;
    SetAnchoredPosition({0, edge == BannerPosition::TOP ? offset : -offset});
    SetSize({view.x, HEIGHT});
    ground->SetSize(Size());
}
