/*
 * Dims the screen above and below the board, with a card of instructions over it and a cancel
 * button under it, and swings a hammer at a chosen block. The constructor builds every part and
 * then closes the overlay. Open sets the texts and fades it in, after which one of the two hints
 * can be started; starting either stops the other. Strike disables the cancel button, and the next
 * Open enables it again.
 */
#include "games/common/views/booster_overlay.h"

#include <algorithm>

#include "engine/motion/tweens.h"
#include "shell/ui/widgets/effects.h"
#include "shell/ui/widgets/panels.h"
#include "shell/ui/widgets/slab_button.h"

namespace {

constexpr Vec2 CARD_SIZE{960, 220};
constexpr Vec2 HINT_AT{-350, 8};
constexpr float BOARD_MARGIN = 12;
constexpr float HINT_SECONDS = 0.5F;
constexpr float HINT_REST = 0.3F;

/// A hammer that turns about its grip, with its head `reach` away, tilted to the left.
Node& AddHammer(Node& parent, const Placement& placement, float reach, float tiltDegrees) {
    constexpr Vec2 GRIP{0.5F, 0.18F};
    // A reach of 96 gives a picture 168 units square.
    constexpr float SIZE_PER_REACH = 1.75F;
    // Callers rotate this outer node. The tilt sits on the picture inside it, so setting the
    // node's rotation does not wipe it out.
    Node& hammer = parent.Add(placement);
    hammer
        .Add<Image>({.name = "Picture", .size = Vec2{reach, reach} * SIZE_PER_REACH, .pivot = GRIP},
                    Sprites::Art("hammer"))
        .SetRotation(tiltDegrees);
    return hammer;
}

// The path runs through the centre to the opposite point, so two blocks started at opposite points
// trade places. The block is its own id, by which StopSwapAnimation finds the tween.
void Shuttle(Node& block, Vec2 from) {
    block.SetPosition(from);
    Tweens::Move(block, -from, HINT_SECONDS).AppendInterval(HINT_REST).Loop().Id(block).Play();
}

}  // namespace

BoosterOverlay::BoosterOverlay(const Layout& layout, Button::Handler onCancel)
    : TouchArea(FullScreen("useGoodsLayer")), layout(layout) {
    const Rect screen = LocalRect();
    const Rgba cover = Theme::DIM.WithAlpha(0.94F);
    // Each strip ends 12 units short of the board. A screen top of 960 and a board top of 500
    // leave a strip 448 high.
    const float above = screen.Top() - layout.boardTop - BOARD_MARGIN;
    const float below = layout.boardBottom - BOARD_MARGIN - screen.y;
    Add<Image>({"DimAbove", {}, {screen.width, above}, Anchor::TOP, Anchor::TOP}, "", cover);
    Add<Image>({"DimBelow", {}, {screen.width, below}, Anchor::BOTTOM, Anchor::BOTTOM}, "", cover);

    // In a low strip the card is centred: 300 high puts its centre 150 below the top. In a high
    // one it stays near the board: 600 high gives 380, which leaves 110 units between the card and
    // the strip's end.
    AddCard(screen.Top() - std::max(above / 2, above - CARD_SIZE.y));
    // Centres the button between a band of banner height at the screen's bottom and the upper end
    // of the strip. A strip of 400 and a banner of 100 would put it 250 above the bottom.
    const float cancelY = screen.y + (below + Theme::BANNER_HEIGHT) / 2;
    auto& cancel =
        Add<SlabButton>({"OnCancelGoods", {0, cancelY}, {460, 120}}, Theme::ALERT, std::move(onCancel));
    cancel.AddCaption("BUTTON_CANCEL");
    cancelButton = cancel;

    // The reach equals the distance from grip to block, so the head can meet the block when the
    // grip stands at strikeOffset.
    goodsHammer4Knock = AddHammer(*this, {"goodsHammer4Knock"}, layout.strikeOffset.Length(), 38);
    // Has to come last, because Close uses the hint layers and the hammer made above.
    Close();
}

void BoosterOverlay::AddCard(float y) {
    constexpr Vec2 TEXT_SIZE{660, 76};
    auto& card = Add<Slab>({"Card", {0, y}, CARD_SIZE}, Theme::PANEL, 48.0F);
    goodsTitle = card.Add<Label>({"goodsTitle", {110, 48}, TEXT_SIZE}, "", Theme::TEXT_TITLE, Theme::COIN,
                                 TextAlign::LEFT);
    goodsDesc =
        card.Add<Label>({"goodsDesc", {110, -36}, TEXT_SIZE}, "", Theme::TEXT_BODY, WHITE, TextAlign::LEFT);

    goodsHammerLayer = card.Add({"goodsHammerLayer", HINT_AT});
    goodsHammer = AddHammer(*goodsHammerLayer, {"goodsHammer", {20, -56}}, 96, 12);
    goodsSwapLayer = card.Add({"goodsSwapLayer", HINT_AT});
    goodsSwapLayer->SetScale(0.8F);
    goodsSwapLayer->Add<Slab>({"Block1", {}, {96, 96}}, Theme::TOOL, 24.0F);
    goodsSwapLayer->Add<Slab>({"Block2", {}, {96, 96}}, Theme::PRIZE, 24.0F);
}

void BoosterOverlay::Open(const std::string& title, const std::string& description) {
    goodsTitle->SetText(title);
    goodsDesc->SetText(description);
    cancelButton->SetEnabled(true);
    Effects::FadeIn(*this, 0.5F);
}

void BoosterOverlay::Close() {
    StopKnockAnimation();
    StopSwapAnimation();
    // A swing cut short does not reach the callback that hides the hammer, so it is hidden by hand
    // here. IsStriking reads that state.
    Tweens::KillOwnedBy(*goodsHammer4Knock);
    goodsHammer4Knock->SetActive(false);
    Tweens::KillOwnedBy(*this);
    SetActive(false);
}

void BoosterOverlay::StartKnockAnimation() {
    // Both hints occupy the same place on the card, so both are cleared before one is shown.
    StopKnockAnimation();
    StopSwapAnimation();
    goodsHammerLayer->SetActive(true);
    goodsHammer->SetRotation(-25);
    Tweens::Rotate(*goodsHammer, 25, HINT_SECONDS).AppendInterval(HINT_REST).Loop().Id(*goodsHammer).Play();
}

void BoosterOverlay::StopKnockAnimation() {
    Tweens::Kill(*goodsHammer);
    goodsHammerLayer->SetActive(false);
}

void BoosterOverlay::StartSwapAnimation() {
    StopKnockAnimation();
    StopSwapAnimation();
    goodsSwapLayer->SetActive(true);
    Shuttle(goodsSwapLayer->Get("Block1"), layout.swapHintStart);
    Shuttle(goodsSwapLayer->Get("Block2"), -layout.swapHintStart);
}

void BoosterOverlay::StopSwapAnimation() {
    for (const auto& block : goodsSwapLayer->Children()) {
        Tweens::Kill(*block);
    }
    goodsSwapLayer->SetActive(false);
}

void BoosterOverlay::Strike(Vec2 worldPos, std::function<void()> onHit) {
    StopKnockAnimation();
    cancelButton->SetEnabled(false);
    Node& hammer = *goodsHammer4Knock;
    hammer.SetActive(true);
    hammer.SetWorldPosition(worldPos + layout.strikeOffset);
    // The last swing left the hammer at 25 degrees.
    hammer.SetRotation(0);
    // Draws back for 0.2 seconds, waits 0.25 and strikes in 0.2, so the hit comes after 0.65. The
    // hammer is hidden before onHit runs, and IsStriking is then already false.
    Tweens::Rotate(hammer, -45, 0.2F)
        .AppendInterval(0.25F)
        .Append(Tweens::Rotate(hammer, 25, 0.2F).Eased(Ease::OUT_EXPO))
        .AppendCallback([&hammer] { hammer.SetActive(false); })
        .AppendCallback(std::move(onHit))
        .Play();
}
