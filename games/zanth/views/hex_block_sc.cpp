/*
 * Adds three hidden overlays to the shared tile view: a gleam, a centre mark and a selection
 * frame. An upgrade starts the gleam and then lets the base change the number, while placing the
 * tile takes the centre mark off. Choosing and unchoosing work on the tile's content and frame,
 * apart from the gleam, so the two animations can be stopped separately.
 */
#include "games/zanth/views/hex_block_sc.h"

#include "engine/motion/tweens.h"
#include "games/zanth/views/hex_art.h"
#include "shell/ui/theme.h"

namespace GameZanth {
namespace {

constexpr Vec2 GLEAM_SIZE{70, 190};
/// The gleam runs from this far left of the centre to as far right.
constexpr float GLEAM_REACH = 120;
constexpr float GLEAM_SECONDS = 0.5F;

constexpr float CHOSEN_SCALE = 0.85F;
constexpr float CHOSEN_SECONDS = 0.2F;

}  // namespace

HexBlockSc::HexBlockSc(const Placement& placement)
    : TileView(placement, {.art = HEX_ART,
                           .colorOf = UtilsHex::GetColorOfNumber,
                           .specialPower = TileMerge::EXPLODING_POWER,
                           .specialImageName = "block2048Image"}) {
    // A child of the tile's picture, so that the picture's mask can clip it.
    line1 = blockImage->Add<Image>({"Line1", {}, GLEAM_SIZE}, Sprites::Fx("shine"), WHITE.WithAlpha(0.7F));
    line1->SetActive(false);
    centerFrame = blockImage->Add<Image>({"centerFrame", {}, HEX_ART.cellSize}, HEX_ART.Sprite("centre_mark"),
                                         WHITE.WithAlpha(0.8F));
    centerFrame->SetActive(false);
    // Added to the tile itself and not to `blockContent`, whose scale changes when the tile is
    // chosen.
    selectedFrame = Add<Image>({"selectedFrame", {}, HEX_ART.cellSize}, HEX_ART.Sprite("frame"));
    selectedFrame->SetActive(false);
}

void HexBlockSc::UpgradeNumber() {
    ShowPutEffect();
    TileView::UpgradeNumber();
}

// The mark belongs to a piece in the tray, so it goes once the tile is on the board.
void HexBlockSc::OnPlaced() {
    TileView::OnPlaced();
    HideCenter();
}

void HexBlockSc::ShowPutEffect() {
    // The tile is a mask only for as long as there is something to cut off.
    const auto showGleam = [this](bool shown) {
        line1->SetActive(shown);
        blockImage->SetMasking(shown);
    };
    // The end of an earlier sweep would otherwise hide the new gleam and drop the mask too soon.
    Tweens::Kill(*line1);
    showGleam(true);
    line1->SetPosition({-GLEAM_REACH, 0});
    Tweens::MoveX(*line1, GLEAM_REACH, GLEAM_SECONDS)
        .Eased(Ease::FLASH)
        .AppendCallback([showGleam] { showGleam(false); })
        .Id(*line1)
        .Play();
}

void HexBlockSc::OnSelected() {
    Tweens::Kill(*blockContent);
    Tweens::Scale(*blockContent, CHOSEN_SCALE, CHOSEN_SECONDS).Id(*blockContent).Play();
    selectedFrame->SetActive(true);
}

void HexBlockSc::UnSelect() {
    // A shrink still running would overwrite the scale of 1 set next.
    Tweens::Kill(*blockContent);
    blockContent->SetScale(1);
    selectedFrame->SetActive(false);
}

}  // namespace GameZanth
