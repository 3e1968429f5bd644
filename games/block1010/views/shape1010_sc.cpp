/*
 * Builds a shape from single blocks and moves it between its tray slot and the finger.
 * `InitShapeInfo` must come first, since the block positions, the turning and the way back all use
 * what it stores. Lifting and returning are tweens that cancel each other through `StopAllTweens`.
 * Turning ends with this view destroyed and the controller told which shape follows. The
 * controller may be absent, as in a preview, so each use of it is guarded.
 */
#include "games/block1010/views/shape1010_sc.h"

#include "engine/motion/tweens.h"
#include "engine/ui/particles.h"
#include "games/block1010/controller/game1010_controller.h"
#include "games/block1010/rules/shape1010_utils.h"
#include "shell/ui/widgets/effects.h"
#include "shell/ui/widgets/slab_button.h"

namespace {

constexpr float TURN_SECONDS = 0.15F;
constexpr float ICON_DEGREES_PER_SECOND = -60;
constexpr float KNOCK_EFFECT_SECONDS = 2;

}  // namespace

Shape1010Sc::Shape1010Sc(const Placement& placement)
    : Node(placement), gameController(Game1010Controller::InScene()) {
    rotateIcon =
        Add<Image>({"rotateIcon", {}, {320, 320}}, "Images/ui/turn_hint", Theme::SECOND_TEXT.WithAlpha(0.3F));
    blockLayer = Add({"blockLayer"});
    knockEffect = Add<Particles>({"knockEffect", {}, {120, 120}}, Effects::Sparkles(Theme::COIN, 260));
    knockEffect->SetActive(false);
    // In a corner, so that the rest of a dimmed shape can still be tapped to turn it.
    hammer = Add({"hammer", {100, -100}});
    AddIconButton(*hammer, {"OnClickHammer"}, "hammer", Theme::TOOL, [this] { OnClickHammer(); });
    HideRotate();
    HideHammer();
}

void Shape1010Sc::InitShapeInfo(int sid, int color, int posIndex) {
    shapeInfo = Shape1010Utils::GetShapeInfo(sid);
    shapePositionIndex = posIndex;
    shapeColor = color;
    const Coords extent = shapeInfo.Extent();
    // Half the largest offset is the middle of the box, and may fall between two cells: three
    // columns have offsets 0 to 2 and the middle 1, two columns have the middle 0.5.
    middleRow = static_cast<float>(extent.row) / 2;
    middleCol = static_cast<float>(extent.col) / 2;

    // Adding the blocks in list order keeps the anchor first in the layer.
    for (const Coords cell : shapeInfo.coordsList) {
        auto& block = blockLayer->Add<Block1010Sc>({"Block", GetBlockPosInShape(cell)});
        block.InitBlock(cell.row, cell.col, color);
        block.SetScale(DEFAULT_SCALE);
    }
    // The constructor left the icon at scale 0, so a fixed shape never shows it here.
    if (CanRotate()) {
        rotateIcon->SetScale(1);
        Effects::Spin(*rotateIcon, ICON_DEGREES_PER_SECOND, 1);
    }
}

std::vector<Coords> Shape1010Sc::GetCoordList() const {
    std::vector<Coords> cells;
    for (const auto& block : blockLayer->Children<Block1010Sc>()) {
        cells.push_back(block->GetCoords());
    }
    return cells;
}

Rect Shape1010Sc::GetBounds() const {
    // The square has the same size for every shape, so a single block is as easy to pick up as a
    // large shape.
    return Rect::Around(WorldPosition(), {Utils1010::SHAPE_SIZE, Utils1010::SHAPE_SIZE});
}

Vec2 Shape1010Sc::GetBlockPosOfSelected(Coords coords) const {
    // Centres the shape on its node. In a shape two columns wide, column 0 lies at (0 - 0.5) * 105
    // = -52.5 and column 1 at 52.5.
    return Vec2{static_cast<float>(coords.col) - middleCol, static_cast<float>(coords.row) - middleRow} *
           Utils1010::BLOCK_SIZE;
}

void Shape1010Sc::OnSelectShape(Vec2 touchLocalPos) {
    StopAllTweens();
    isSelected = true;
    HideRotate();
    for (const auto& block : blockLayer->Children<Block1010Sc>()) {
        Tweens::Move(*block, GetBlockPosOfSelected(block->GetCoords()), SCALE_DURING)
            .Join(Tweens::Scale(*block, SELECTED_SCALE, SCALE_DURING))
            .Id(SELECT_TWEEN_ID)
            .Play();
    }
    // The step is measured from where the shape is now, which may be half-way back to its slot.
    // With the touch at y = -600 and the shape at -800, it rises by -600 + 350 + 800 = 550.
    Tweens::MoveBy(*this, touchLocalPos + Vec2{0, LIFT} - Position(), SCALE_DURING)
        .Id(SELECT_TWEEN_ID)
        .Play();
}

void Shape1010Sc::BackToPos() {
    StopAllTweens();
    isSelected = false;
    rotateIcon->SetScale(CanRotate() ? 1 : 0);
    // This return carries the id that all shapes share, so another shape's `StopAllTweens` can end
    // it. The sequence after it carries this node as its id instead, and once 0.1 s has passed it
    // applies the same plan with no duration.
    PlanReturn(SCALE_DURING).Id(UNSELECT_TWEEN_ID).Play();
    // Another shape may stop the return half-way, and this one must not be left lying over the board.
    Tweens::Sequence(*this).Insert(SCALE_DURING, PlanReturn(0)).Id(*this).Play();
}

Tween Shape1010Sc::PlanReturn(float seconds) {
    // The plan is handed back unplayed, so that the caller can choose its id and when it runs.
    // Each block is inserted at time 0, to shrink and close up while the shape moves.
    Tween plan = Tweens::Move(*this, Utils1010::GetShapeByIndex(shapePositionIndex), seconds);
    for (const auto& block : blockLayer->Children<Block1010Sc>()) {
        plan = plan.Insert(0, Tweens::Move(*block, GetBlockPosInShape(block->GetCoords()), seconds))
                   .Insert(0, Tweens::Scale(*block, DEFAULT_SCALE, seconds));
    }
    return plan;
}

void Shape1010Sc::StopAllTweens() {
    Tweens::Kill(UNSELECT_TWEEN_ID);
    Tweens::Kill(SELECT_TWEEN_ID);
    // Its own way into its slot would go on pulling it away from the finger.
    Tweens::Kill(*this);
}

void Shape1010Sc::DoShapeRotate() {
    constexpr float QUARTER_CLOCKWISE = -90;
    // Nothing here clears the flag: when the turn ends, `OnRotated` has the controller bring in
    // another view.
    isRotating = true;
    Tweens::Rotate(*this, QUARTER_CLOCKWISE, TURN_SECONDS).AppendCallback([this] { OnRotated(); }).Play();
}

void Shape1010Sc::OnRotated() {
    if (!gameController) return;
    Destroy();
    // Slot and colour carry over to the turned shape; only the id changes.
    gameController->OnRotateComplete(shapePositionIndex, Shape1010Utils::GetTurnedShape(shapeInfo).shapeID,
                                     shapeColor);
}

void Shape1010Sc::SetEnable(bool enable, bool showHammer) {
    isEnabled = enable;
    for (const auto& block : blockLayer->Children<Block1010Sc>()) {
        block->SetEnabled(enable);
    }
    if (enable) {
        HideHammer();
        return;
    }
    // Ends the timed return of any shape. The final snap that `BackToPos` planned has another id,
    // so it still puts the shape into its slot.
    Tweens::Kill(UNSELECT_TWEEN_ID);
    if (gameController && gameController->HasReviveQuota()) hammer->SetScale(showHammer ? 1 : 0);
}

void Shape1010Sc::UpdateHammer() {
    if (gameController && !gameController->HasReviveQuota()) HideHammer();
}

void Shape1010Sc::OnClickHammer() {
    if (gameController) gameController->OnClickHammer(shapeInfo.shapeID, shapeColor, shapePositionIndex);
}

void Shape1010Sc::ShowKnockEffect() {
    knockEffect->SetActive(true);
    HideKnockEffect(KNOCK_EFFECT_SECONDS);
}

Routine Shape1010Sc::HideKnockEffect(float delay) {
    co_await Seconds(delay);
    knockEffect->SetActive(false);
}

Shape1010Sc& AddShapePreview(Node& parent, int shapeId, int color, float scale) {
    auto& shape = parent.Add<Shape1010Sc>({"Shape"});
    // Slot 0 is only stored here and moves nothing, so the preview stays where its parent has it.
    shape.InitShapeInfo(shapeId, color, 0);
    // Multiplies with the blocks' own scale: a preview at 0.7 shows them at 0.7 * 0.6 = 0.42.
    shape.SetScale(scale);
    return shape;
}
