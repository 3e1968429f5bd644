/*
 * Builds the layers of one number block and drives its lights. `InitBlock` stores the power,
 * status and cell and then repaints the block; a later power comes through the subclass's
 * `UpgradeNumber`, which reuses `UpdateBlock` and `UpdateNumberLabel`. The glows stay in the tree
 * with no alpha, and a flash sets their colour and fades it out again.
 */
#include "games/number2048/views/block_view.h"

#include <fmt/core.h>

#include "engine/motion/tweens.h"
#include "shell/ui/widgets/panels.h"

namespace {

constexpr int LOWEST_STARRED_POWER = 10;
constexpr float CORNER = 28;
constexpr float GLOW_REACH = 70;
constexpr float GLOW_CORNER = 100;
constexpr float TEXT_MARGIN = 10;
constexpr float COUNT_FONT_SIZE = 64;

constexpr ShineTiming REPEAT_LIGHT{{-150, 140}, {-120, 170}, 0.8F, 10.5F};
constexpr float REPEAT_LIGHT_DELAY = 0.5F;
constexpr float MERGED_LIGHT_SECONDS = 0.5F;
constexpr float GLOW_SECONDS = 0.8F;
constexpr float LANDING_GLOW_SECONDS = 0.5F;
constexpr float CRUSH_SECONDS = 1;

// Ending the layer's running tweens first keeps the fade of an earlier flash from pulling down the
// new one.
void Flash(Image& image, Rgba color, float seconds) {
    Tweens::KillOwnedBy(image);
    image.SetColor(color);
    Tweens::FadeColor(image, 0, seconds).Play();
}

void SweepOnce(Node& line, ShineTiming::Sweep sweep) {
    Tweens::KillOwnedBy(line);
    line.SetActive(true);
    line.SetPosition({sweep.from, 0});
    Tweens::MoveX(line, sweep.to, MERGED_LIGHT_SECONDS).Play();
}

}  // namespace

BlockView::BlockView(std::string name, const Look& look)
    : Node({std::move(name), {}, {look.faceSize, look.faceSize}}), look(look) {
    const Vec2 face = Size();
    // The lip takes up the bottom of the slab, so what belongs on the face is centred half a lip
    // higher.
    const Vec2 aboveLip{0, SlabLip(face.y) / 2};

    bgGlow = Add<Image>({"bgGlow", {}, face + Vec2{GLOW_REACH, GLOW_REACH} * 2}, Sprites::Fx("glow"),
                        TRANSPARENT_WHITE);
    bgGlow->SetNineSlice(GLOW_CORNER);
    bgImage = Add<Slab>({"bgImage", {}, face}, WHITE, CORNER);
    bottomGlow = AddRounded(*bgImage, {"bottomGlow", {}, face}, TRANSPARENT_WHITE, CORNER);
    bottomGlow->SetGradient(TRANSPARENT_WHITE, WHITE.WithAlpha(0.8F));
    // Raised by half a lip and shorter by a whole one, the shine still reaches the top edge of the
    // face but stops where the lip begins.
    shine = bgImage->Add<Shine>({"Mask", aboveLip, face - aboveLip * 2}, CORNER);
    light1 = shine->Get("Line1");
    light1->SetName("light1");
    light2 = shine->Get("Line2");
    light2->SetName("light2");
    star = bgImage->Add<Image>({"star", {23, -21}, {32, 32}, Anchor::TOP_LEFT}, Sprites::Art("star"));
    numberText = Add<Label>({"numberText", aboveLip, {face.x - 2 * TEXT_MARGIN, 0}}, "", Theme::TEXT_BODY);
    highlightImage = AddRounded(*this, {"highlightImage", {}, face}, TRANSPARENT_WHITE, CORNER);
}

void BlockView::InitBlock(int power, int col, int row, BlockStatus status) {
    powerOf2 = power;
    blockStatus = status;
    SetCoords({row, col});
    UpdateBlock();
    UpdateNumberLabel();
}

// Only the row decides the name: a block at {-1, 2} has a column, but is still "currentBlock".
void BlockView::SetCoords(Coords coords) {
    cell = coords;
    SetName(cell.row == NOWHERE ? "currentBlock" : fmt::format("{}_{}", cell.row, cell.col));
}

bool BlockView::IsStarred() const {
    return powerOf2 >= LOWEST_STARRED_POWER;
}

// The number is left alone here, because `NumberShoot` changes its number at the start of an
// upgrade and calls this only at the end.
void BlockView::UpdateBlock() {
    star->SetActive(IsStarred());
    bgImage->SetColor(GetColor());
    if (IsStarred()) ShowRepeatLight(REPEAT_LIGHT_DELAY);
}

void BlockView::UpdateNumberLabel() {
    const BlockLabel label = look.labelOf(powerOf2);
    numberText->SetText(label.text);
    numberText->SetFontSize(label.fontSize);
}

void BlockView::ShowDropDoneEffect() {
    ShowGlow();
    Flash(*bottomGlow, WHITE, LANDING_GLOW_SECONDS);
}

void BlockView::ShowGlow() {
    Flash(*bgGlow, GetColor(), GLOW_SECONDS);
}

// Borrows only the paths of the repeating light, not its timing. The strips run from -150 to 140
// and from -120 to 170, so both cover 290 units in the same time and stay 30 apart.
void BlockView::ShowMergedLight() {
    SweepOnce(*light1, REPEAT_LIGHT.line1);
    SweepOnce(*light2, REPEAT_LIGHT.line2);
}

void BlockView::ShowRepeatLight(float delay) {
    shine->Start(REPEAT_LIGHT, delay);
}

// The label is made on the first call and found by its name on later ones, so a new count replaces
// the old. For a face of 156 it sits 78 + 48 = 126 below the block's centre.
void BlockView::ShowCount(int count) {
    auto* countText = Find<Label>("countText");
    if (!countText) {
        const Vec2 below{0, -(look.faceSize / 2 + COUNT_FONT_SIZE * 0.75F)};
        countText = &Add<Label>({"countText", below, {look.faceSize * 1.5F, 0}}, "", COUNT_FONT_SIZE);
    }
    countText->SetText(fmt::format("×{}", count));
}

// Hiding the slab also hides its children: the star, the shine and the landing glow. That leaves
// the white cover, and the block destroys itself once this has faded.
void BlockView::ShineAndCrush() {
    bgGlow->SetActive(false);
    bgImage->SetActive(false);
    numberText->SetActive(false);
    highlightImage->SetAlpha(1);
    Tweens::FadeColor(*highlightImage, 0, CRUSH_SECONDS).AppendCallback([this] { RemoveSelf(); }).Play();
}
