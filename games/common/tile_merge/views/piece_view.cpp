/*
 * Builds a tray piece from a shape and a list of powers, carries it between its slot and the
 * player's finger, and turns it on a tap. The shape's offsets, the powers and the tiles under the
 * block layer share one order, and that order is what ties a tile to its offset. InitShapeInfo has
 * to run first, because layout, hint and slot position read what it stores. Lift and return stop
 * each other's tweens before they start their own. A turn is animated on the old shape, and the
 * next shape is laid out when it ends.
 */
#include "games/common/tile_merge/views/piece_view.h"

#include <utility>

#include "engine/host/random.h"
#include "engine/motion/tweens.h"
#include "engine/ui/particles.h"
#include "games/common/tile_merge/rules/constants.h"
#include "games/common/tile_merge/rules/saved_game.h"
#include "shell/ui/theme.h"
#include "shell/ui/widgets/effects.h"

namespace TileMerge {
namespace {

constexpr Rgba HINT_COLOR = Theme::QUIET.Lighter(0.12F);
constexpr float HINT_DEGREES = -60;
constexpr float HINT_SECONDS = 1.5F;
// Y grows upward, so the piece starts 150 units under its slot.
constexpr Vec2 ENTRANCE_OFFSET{0, -150};
constexpr float ENTRANCE_SECONDS = 0.2F;
/// For the lift, and for the way back.
constexpr float SCALE_DURING = 0.1F;
constexpr float TURN_SECONDS = 0.15F;
constexpr float KNOCK_EFFECT_SECONDS = 2;

}  // namespace

PieceView::PieceView(const Placement& placement, Handle<ITrayPlayer> gameController, const Style& style)
    : Node(placement), gameController(std::move(gameController)), style(style) {
    rotateIcon =
        Add<Image>({"rotateIcon", {}, {style.hintSize, style.hintSize}}, "Images/ui/turn_hint", HINT_COLOR);
    blockLayer = Add({"blockLayer"});
}

// Cannot run from the constructor: LookUpShape and AddBlock are pure virtual, and the derived
// class does not exist yet at that point. Call it once for a piece, since it adds tiles without
// removing earlier ones.
void PieceView::InitShapeInfo(int sid, std::vector<int> powerList, int posIndex) {
    shapeInfo = LookUpShape(sid);
    // The loop below indexes the offsets by the count of powers, so a longer list of powers would
    // read past their end.
    Require(powerList.size() == shapeInfo.coordsList.size(), "a piece needs one power for each tile");
    numbersInShape = std::move(powerList);
    slot = posIndex;

    for (std::size_t index = 0; index < numbersInShape.size(); ++index) {
        const Coords offset = shapeInfo.coordsList[index];
        AddBlock(*blockLayer).InitBlock(offset.row, offset.col, numbersInShape[index]);
    }
    PlaceBlocks();
    ShowRotateHint();
    // The hint follows the shape, not the virtual CanRotate, which a subclass may answer
    // differently.
    if (shapeInfo.CanRotate()) Effects::Spin(*rotateIcon, HINT_DEGREES, HINT_SECONDS);
    OnBuilt();
}

void PieceView::InitShapeRandomNumber(int sid, const std::vector<int>& availableNumbers, int posIndex) {
    std::vector<int> powers(LookUpShape(sid).coordsList.size());
    for (int& power : powers) {
        power = GameRandom().Pick(availableNumbers);
    }
    InitShapeInfo(sid, std::move(powers), posIndex);
}

// A turn replaces shapeInfo, so the entry names the present orientation, while the powers keep the
// order they were built in.
std::string PieceView::GetShapeInfoAsString() const {
    return ToShapeEntry(slot, {shapeInfo.shapeID, numbersInShape});
}

// Compares the offsets stored in the tiles. PlaceBlocks renews them at the end of a turn, so the
// old ones still count while it runs.
TileView* PieceView::GetBlockByCoords(Coords coords) const {
    for (const auto& block : GetBlocks()) {
        if (block->GetCoords() == coords) return block.Get();
    }
    return nullptr;
}

Vec2 PieceView::BlockPos(Coords coords, float scale) const {
    const auto toVector = [](Coords cell) {
        return Vec2{static_cast<float>(cell.col), static_cast<float>(cell.row)};
    };
    // Half the extent is taken off to centre the piece on its node. With an extent of one column
    // and a step of 100, columns 0 and 1 land at -50 and 50 at scale 1, and at -40 and 40 at scale
    // 0.8.
    return (toVector(coords) - toVector(shapeInfo.Extent()) / 2) * style.offsetStep * scale;
}

Rect PieceView::GetBounds() const {
    return Rect::Around(WorldPosition(), {CommonConstants::SHAPE_SIZE, CommonConstants::SHAPE_SIZE});
}

void PieceView::PlaceBlocks() {
    std::size_t index = 0;
    for (const auto& block : GetBlocks()) {
        // The offset goes in first, because the position is worked out from it. The tile keeps its
        // power and only its offset changes.
        block->SetCoords(shapeInfo.coordsList[index++]);
        block->SetPosition(GetBlockPosInShape(block->GetCoords()));
        block->SetScale(style.defaultScale);
        block->SetRotation(0);
    }
    // The new offsets already contain the turn, so a rotation left on the layer would turn the
    // piece twice.
    blockLayer->SetRotation(0);
}

// Spacing and tile size use the same scale, which keeps the gaps in proportion. All the tweens
// share one id, so a single Kill stops them.
void PieceView::SpreadBlocks(float scale, const TweenId& id) {
    for (const auto& block : GetBlocks()) {
        Tweens::Move(*block, BlockPos(block->GetCoords(), scale), SCALE_DURING)
            .Join(Tweens::Scale(*block, scale, SCALE_DURING))
            .Id(id)
            .Play();
    }
}

void PieceView::SlideIn() {
    const Vec2 place = CommonConstants::GetShapeByIndex(slot);
    SetPosition(place + ENTRANCE_OFFSET);
    // The id is the piece itself, not one of the two that StopAllTweens ends, so OnSelectShape has
    // to kill this one separately.
    Tweens::Move(*this, place, ENTRANCE_SECONDS).Id(*this).Play();
}

void PieceView::OnSelectShape(Vec2 touchLocalPos) {
    // A piece that is caught on its way in must not be pulled on to its slot.
    Tweens::Kill(*this);
    StopAllTweens();
    selected = true;
    HideRotate();
    for (const auto& block : GetBlocks()) {
        block->SetSelected();
    }
    SpreadBlocks(style.selectedScale, SelectTweenId());
    // A distance, not a target: with the touch at y 100 and the piece at y 20, it rises 100 + 350
    // - 20 = 430.
    Tweens::MoveBy(*this, touchLocalPos + Vec2{0, LIFT} - Position(), SCALE_DURING)
        .Id(SelectTweenId())
        .Play();
}

void PieceView::BackToPos() {
    StopAllTweens();
    selected = false;
    ShowRotateHint();
    for (const auto& block : GetBlocks()) {
        block->SetNormal();
    }
    SpreadBlocks(style.defaultScale, UnselectTweenId());
    // A fixed target, unlike the lift, so the piece ends in its slot from wherever it was let go.
    Tweens::Move(*this, CommonConstants::GetShapeByIndex(slot), SCALE_DURING).Id(UnselectTweenId()).Play();
}

// Unless a subclass overrides them, both ids are the block layer, and either call stops both
// movements.
void PieceView::StopAllTweens() {
    Tweens::Kill(UnselectTweenId());
    Tweens::Kill(SelectTweenId());
}

void PieceView::SetEnable(bool enable) {
    isEnabled = enable;
    for (const auto& block : GetBlocks()) {
        block->SetEnabled(enable);
    }
    if (!enable) Tweens::Kill(UnselectTweenId());
}

void PieceView::DoShapeRotate() {
    isRotating = true;
    // A negative angle is clockwise. If turnDegrees is 90, the layer goes to -90 and each tile to
    // 90 within it, which add up to 0.
    Tween turn = Tweens::RotateBy(*blockLayer, -style.turnDegrees, TURN_SECONDS);
    // The tiles turn the other way, which keeps their numbers upright.
    for (const auto& block : GetBlocks()) {
        turn = turn.Join(Tweens::RotateBy(*block, style.turnDegrees, TURN_SECONDS));
    }
    turn.AppendCallback([this] { OnRotateComplete(); }).Play();
}

// The controller is told last, so it finds the new offsets in place and IsRotating already false.
void PieceView::OnRotateComplete() {
    shapeInfo = NextShape();
    PlaceBlocks();
    isRotating = false;
    gameController->OnRotateComplete();
}

void PieceView::ShowKnockEffect() {
    Add<Particles>({"knockEffect"}, ParticleStyle{.sprite = Sprites::Fx("shard")})
        .DestroyAfter(KNOCK_EFFECT_SECONDS);
}

}  // namespace TileMerge
