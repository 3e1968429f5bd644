/*
 * Stacks the images of a numbered tile and switches them to match its power. The power is an
 * exponent, and the tile shows two raised to it. InitBlock and UpgradeNumber change the power and
 * then call UpdateDice, which sets the number, the colour or special picture, and the wheel. The
 * shadow and the dark cover are handled apart, so a new power leaves them as they are.
 */
#include "games/common/tile_merge/views/tile_view.h"

#include <algorithm>
#include <array>

#include "engine/motion/tweens.h"
#include "shell/ui/theme.h"
#include "shell/ui/widgets/effects.h"

namespace TileMerge {
namespace {

constexpr Vec2 SHADOW_OFFSET{0, -16};
constexpr Rgba SHADOW_COLOR = BLACK.WithAlpha(0.35F);
constexpr Rgba DARK_COLOR = Theme::WELL.WithAlpha(0.66F);

/// The middle of the face, which the lip pushes up.
constexpr Vec2 FACE_CENTRE{0, 5};
constexpr Vec2 WHEEL_SIZE{128, 128};
constexpr Vec2 NUMBER_BOX{120, 0};
constexpr Vec2 NUMBER_BOX_IN_WHEEL{94, 0};
/// By the count of digits.
constexpr std::array FONT_SIZES{82.0F, 78.0F, 68.0F, 55.0F};

constexpr float WHEEL_DEGREES = -60;
constexpr float WHEEL_SECONDS = 1.5F;
constexpr float PULSE_SCALE = 1.1F;
constexpr float PULSE_SECONDS = 0.1F;
constexpr float DARKEN_SECONDS = 0.1F;

}  // namespace

TileView::TileView(const Placement& placement, const Style& style) : Node(placement), style(style) {
    const BoardArt& art = style.art;
    shadow = Add<Image>({"shadow", SHADOW_OFFSET, art.cellSize}, art.Sprite("cell"), SHADOW_COLOR);
    shadow->SetActive(false);

    blockContent = Add({"blockContent"});
    blockImage = blockContent->Add<Image>({"blockImage", {}, art.cellSize}, art.Sprite("tile"));
    specialImage =
        blockContent->Add<Image>({style.specialImageName, {}, art.cellSize}, art.Sprite("special"));
    colorWheel =
        specialImage->Add<Image>({"colorWheel", FACE_CENTRE, WHEEL_SIZE}, Sprites::Fx("color_wheel"));
    blockContent->Add<Image>({"gloss", {}, art.cellSize}, art.Sprite("gloss"));
    numberText = blockContent->Add<Label>({"numberText", FACE_CENTRE, NUMBER_BOX}, "", FONT_SIZES.front());
    blockDarkImage =
        blockContent->Add<Image>({"blockDarkImage", {}, art.cellSize}, art.Sprite("cell"), DARK_COLOR);
    blockDarkImage->SetOpacity(0);
}

void TileView::InitBlock(int r, int c, int number) {
    tile = {{r, c}, number};
    UpdateDice();
}

void TileView::UpdateDice() {
    const bool special = tile.power == style.specialPower;
    // Power 3 shows 8 and power 10 shows 1024. The power must stay below 31 for the result to fit
    // an int.
    numberText->SetNumber(1 << tile.power);
    // Reads the text just set, so the order matters. One digit takes index 0 and size 82; five
    // digits are held to index 3 and size 55.
    numberText->SetFontSize(FONT_SIZES.at(std::min(numberText->Text().size(), FONT_SIZES.size()) - 1));
    numberText->SetSize(special ? NUMBER_BOX_IN_WHEEL : NUMBER_BOX);

    blockImage->SetActive(!special);
    blockImage->SetColor(style.colorOf(tile.power));
    specialImage->SetActive(special);
    // Stops a wheel that is already turning, so that a repeated update does not add a second spin
    // and an ordinary tile keeps none.
    KillTweens();
    if (special) Effects::Spin(*colorWheel, WHEEL_DEGREES, WHEEL_SECONDS);
}

void TileView::UpgradeNumber() {
    ++tile.power;
    UpdateDice();
    if (tile.power >= EXPLODING_POWER) return;
    // The pulse ends at scale 1, whatever scale the tile had before.
    Tweens::Scale(*this, PULSE_SCALE, PULSE_SECONDS).Append(Tweens::Scale(*this, 1, PULSE_SECONDS)).Play();
}

void TileView::SetEnabled(bool enable) {
    // An earlier fade may still be running towards the opposite opacity.
    Tweens::Kill(*blockDarkImage);
    Tweens::Fade(*blockDarkImage, enable ? 0 : 1, DARKEN_SECONDS).Id(*blockDarkImage).Play();
}

void TileView::OnTurnEnd() {
    mergePriority = 0;
    // Undoes a smaller need noted during a chain, so that it does not carry over into the next
    // turn.
    mergeAmountNeed = FULL_GROUP;
}

// Only the wheel stops here; a pulse or a fade of the dark cover goes on.
void TileView::KillTweens() {
    Tweens::Kill(*colorWheel);
}

}  // namespace TileMerge
