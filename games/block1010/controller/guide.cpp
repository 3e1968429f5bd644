/*
 * Leads the player through the tutorial and hands over to normal play. ShowNextGuide presents the
 * step at guideStep with a text, highlighted target cells and a drag preview. A drop that clears a
 * line makes CheckMatchLine call OnGuideStepComplete, which moves on to the next step. The closing
 * step shows only a text and then a dialog, and CollectFirstShape records the unlock that keeps
 * the tutorial from starting again.
 */
#include <algorithm>

#include "engine/motion/tweens.h"
#include "games/block1010/controller/game1010_controller.h"
#include "games/block1010/dialogs/new_shape_dialogs.h"
#include "shell/core/audio_manager.h"
#include "shell/core/user_data.h"

namespace {

constexpr float CLOSING_TEXT_SECONDS = 2;
constexpr int FIRST_SHAPE_COLOR = 2;
constexpr float FLIGHT_SECONDS = 1;

/// The middle of the box around some cells, on the board.
Vec2 CentreOf(const std::vector<Coords>& cells) {
    // Averages two opposite corners of the box: cells in rows 2 to 4 of column 5 give the midpoint
    // between (2, 5) and (4, 5). The list must not be empty, as minmax needs at least one element.
    const auto [bottom, top] = std::ranges::minmax(cells, {}, &Coords::row);
    const auto [left, right] = std::ranges::minmax(cells, {}, &Coords::col);
    return (Utils1010::GetBlockPos({bottom.row, left.col}) + Utils1010::GetBlockPos({top.row, right.col})) /
           2;
}

}  // namespace

Routine Game1010Controller::ShowNextGuide() {
    co_await EndOfFrame();
    const GuideInfo& step = CurrentGuideInfo();
    GuidePanel& panel = *layout.guidePanel;
    panel.ShowText(Guide1010Utils::GUIDE_TITLE.at(guideStep), Guide1010Utils::GUIDE_DESC.at(guideStep),
                   layout.blockLayer->WorldPosition().y + step.textY);
    StopCursorTween();

    if (guideStep == Guide1010Utils::CLOSING_STEP) {
        layout.buttonSection->SetActive(true);
        panel.FadeOutText(CLOSING_TEXT_SECONDS, [this] { ShowGetFirstShape(); });
    } else if (const Shape1010Sc* shape = GetShapeByIndex(step.shapeIndex)) {
        // Stays lit for the whole step, because the drag's own highlighting does nothing while
        // guideMode is set.
        HighlightGrids(step.targetPositionOnBoard, shape->ShapeColor());
        // The last value passed to ShowDrag is the way from this point to the middle of the target
        // cells: with the target at (100, 40) and the middle at (130, 40) it is (30, 0).
        const Vec2 target = Utils1010::GetBlockPos(step.cursorDestination);
        Node& ghostLayer = panel.ShowDrag({shape->WorldPosition(), layout.blockLayer->LocalToWorld(target),
                                           Shape1010Sc::LIFT, CentreOf(step.targetPositionOnBoard) - target});
        AddShapePreview(ghostLayer, shape->GetShapeInfo().shapeID, shape->ShapeColor(),
                        1 / Shape1010Sc::DEFAULT_SCALE);
    }
}

Routine Game1010Controller::OnGuideStepComplete(float delay) {
    StopCursorTween();
    DisableUserOp();
    layout.guidePanel->SetActive(false);
    // Called directly, since UnHighlightAllGrids would do nothing while guideMode is still true.
    HighlightGrids({}, 0);
    // The step is advanced before the comparison, so guideMode already ends on entering the
    // closing step. From then on the board may be saved.
    guideMode = ++guideStep < Guide1010Utils::CLOSING_STEP;

    co_await Seconds(delay);
    ShowNextGuide();
    // On the closing step input stays closed until the won shape has landed in the tray, when
    // CollectFirstShape's tween opens it.
    if (guideMode) EnableUserOp();
}

void Game1010Controller::ShowGetFirstShape() {
    layout.guidePanel->SetActive(false);
    AudioManager::Instance().PlayComplete();
    const int shapeId = Shape1010Utils::GetFirstShapeOfGroup(Utils1010::GUIDE_SHAPE_ID).shapeID;
    dialogLayer->Add<DialogFirstShapeSc>().OnShow(*this, shapeId, FIRST_SHAPE_COLOR);
}

void Game1010Controller::CollectFirstShape(Shape1010Sc& shapeObj) {
    UserData::UnlockShape(Utils1010::GUIDE_SHAPE_ID);
    AudioManager::Instance().PlayComplete();

    // The name OfferShape gives to the shape in slot 0, which is also where the flight ends.
    shapeObj.SetName("Shape_0");
    shapeObj.SetParent(*layout.shapeLayer);
    Tweens::Move(shapeObj, Utils1010::GetShapeByIndex(0), FLIGHT_SECONDS)
        .Join(Tweens::Scale(shapeObj, 1, FLIGHT_SECONDS))
        .AppendCallback([this] { EnableUserOp(); })
        .Play();

    SaveBoardAndShape();
    RefreshQuestCorner();
}
