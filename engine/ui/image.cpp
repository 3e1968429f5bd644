/*
 * Paints a sprite with a shade from top to bottom, cut down to its filled share. A radial fill and
 * a plain bar clip the full-size sprite, while a bar with corners is painted into a narrower
 * rectangle.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/app_state.h"
#include "engine/draw/painter.h"
#include "engine/draw/sprite_file.h"

namespace {

Vec2 SpriteSize(const std::string& sprite) {
    struct KnownSizes {
        std::unordered_map<std::string, Vec2> bySprite;
    };
    // A name's first lookup loads its file; later ones find the entry and load nothing.
    const auto [entry, isNew] = AppState<KnownSizes>().bySprite.try_emplace(sprite);
    if (isNew) entry->second = SpriteFile::Load(PackagedResources(), sprite).size;
    return entry->second;
}

}  // namespace

Image::Image(const Placement& placement, std::string sprite, Rgba color)
    : Graphic(placement, color), sprite(std::move(sprite)) {
    if (placement.size == Vec2{}) SetSizeToSprite();
}

void Image::SetSizeToSprite() {
    if (!sprite.empty()) SetSize(SpriteSize(sprite));
}

void Image::SetGradient(Rgba top, Rgba bottom) {
    SetVisibly(topShade, top);
    SetVisibly(bottomShade, bottom);
}

void Image::SetFill(float amount) {
    SetVisibly(fill, std::clamp(amount, 0.0F, 1.0F));
}

void Image::Draw(Painter& painter) const {
    Rect rect = LocalRect();
    if (Color().a <= 0 || fill <= 0 || rect.width <= 0 || rect.height <= 0) return;

    const float fittedCorner = std::min({corner, rect.width / 2, rect.height / 2});
    // Captures `rect` by reference, so narrowing it below changes what is painted: 200 wide at a
    // fill of 0.25 becomes 50 wide.
    const auto paint = [&] {
        painter.Sprite(sprite, rect, {Color() * topShade, Color() * bottomShade}, fittedCorner);
    };

    // The exact comparison works because SetFill clamps to exactly 1.
    if (fill == 1) {
        paint();
    } else if (fillMethod == FillMethod::RADIAL) {
        painter.Within(Silhouette::Sector(fill), rect, paint);
    } else if (corner > 0) {
        rect.width *= fill;
        paint();
    } else {
        painter.Within(Silhouette::Box(), {rect.x, rect.y, rect.width * fill, rect.height}, paint);
    }
}

const Silhouette* Image::MaskShape(Painter& painter) const {
    return sprite.empty() ? nullptr : &painter.SilhouetteOf(sprite);
}
