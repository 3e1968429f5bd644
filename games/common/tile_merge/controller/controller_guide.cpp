/*
 * Leads the player through the scripted steps. ShowNextGuide puts the step's piece in the tray and
 * marks its target cells, the drop runs an ordinary turn, and OnGuideStepComplete then removes the
 * marks and moves on. The script's last step is not played: it fades the text out and ends the
 * guide.
 */
#include "games/common/dialogs/guide_done_dialog.h"
#include "games/common/tile_merge/controller/controller.h"
#include "shell/core/audio_manager.h"

namespace TileMerge {
namespace {

constexpr float CLOSING_DELAY = 0.5F;

}  // namespace

Routine Controller::ShowNextGuide() {
    const GuideScript& script = setup.guide;
    GuidePanel& panel = *layout.guidePanel;
    // With three steps, 0 and 1 are played and 2 closes the guide.
    if (guideStep + 1 == script.steps.size()) {
        panel.FadeOutText(CLOSING_DELAY, [this] { OnGuideComplete(); });
        co_return;
    }

    const GuideInfo& info = CurrentGuideInfo();
    const Vec2 shapeWorldPos = AddShape(info.GetPiece()).WorldPosition();
    EnableUserOp();

    co_await EndOfFrame();
    const Node& board = *layout.gridBgLayer;
    panel.ShowText(script.titles[guideStep], script.descriptions[guideStep],
                   board.WorldPosition().y + info.textY);
    const Vec2 target = board.LocalToWorld(CellCentre(info.cursorDestination));
    Node& ghostLayer = panel.ShowDrag({shapeWorldPos, target, PieceView::LIFT});
    // The ghost is added to the panel's layer and not to blockLayer, so GetBoard does not count it
    // as a tile on cell 0, 0.
    AddBlockView(ghostLayer, {"Ghost"}).InitBlock(0, 0, info.GetPiece().powers.front());
    guideHighlightGrids = info.targetPositionOnBoard;
    for (const Coords cell : guideHighlightGrids) {
        GetGrid(cell)->ShowMatch();
    }
}

void Controller::HideGuide() {
    layout.guidePanel->StopCursorTween();
    layout.guidePanel->SetActive(false);
}

Routine Controller::OnGuideStepComplete(float delay) {
    for (const Coords cell : guideHighlightGrids) {
        // HighlightGridForMatch leaves marks alone in the guide, so they are removed here.
        GetGrid(cell)->HideMatch();
    }
    guideHighlightGrids.clear();
    ++guideStep;

    co_await Seconds(delay);
    ShowNextGuide();
}

void Controller::OnGuideComplete() {
    setup.data.SetGuideComplete(true);
    AudioManager::Instance().PlayMagic();
    AddGuideDoneDialog().SetGame(setup.data.GameId());
}

}  // namespace TileMerge
