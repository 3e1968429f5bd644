/*
 * Turns taps on bottles into selections and pours. The first tap lifts a bottle into
 * currentBottle, and the second puts it back, pours from it or moves the selection, as
 * JudgeSecondTap decides. While guide steps remain, only the bottle named by the first step
 * reacts. DoPouring records each pour in moveHistory, which is what undo works from.
 */
#include "engine/motion/tweens.h"
#include "games/watersort/controller/game_water_controller.h"

namespace GameWaterSort {
namespace {

constexpr Vec2 LIFT{0, 80};
constexpr float LIFT_SECONDS = 0.1F;

}  // namespace

void GameWaterController::OnTouchBottle(TubeSc& bottle) {
    if (!TakesInput()) return;
    if (!guideStepsOfCurrentLevel.empty()) {
        OnTouchInGuide(bottle);
    } else if (!currentBottle) {
        if (bottle.CanBeSourceTube()) SelectBottle(bottle);
    } else if (currentBottle.Get() == &bottle) {
        UnselectBottle();
    } else {
        switch (JudgeSecondTap(currentBottle->State(), bottle.State())) {
            case SecondTap::POUR:
                DoPouring(*currentBottle, bottle);
                break;
            case SecondTap::MOVE_SELECTION:
                UnselectBottle();
                SelectBottle(bottle);
                break;
            case SecondTap::IGNORE:
                break;
        }
    }
}

// The steps are bottle indices in tapping order, so the steps 0, 1 mean lifting bottle 0 and then
// pouring it into bottle 1. A wrong tap leaves the step in place.
void GameWaterController::OnTouchInGuide(TubeSc& bottle) {
    if (IsAnyBottleBusy() || bottle.GetBottleIndex() != guideStepsOfCurrentLevel.front()) return;
    CompleteGuideStep();
    if (currentBottle) {
        DoPouring(*currentBottle, bottle);
    } else {
        SelectBottle(bottle);
        ShowNextGuide();
    }
}

void GameWaterController::CompleteGuideStep() {
    guideStepsOfCurrentLevel.erase(guideStepsOfCurrentLevel.begin());
    ui.guidePanel->HideCursor();
}

void GameWaterController::ShowNextGuide() {
    if (guideStepsOfCurrentLevel.empty()) return;
    if (const TubeSc* next = GetBottleByIndex(guideStepsOfCurrentLevel.front()))
        ui.guidePanel->PointAt(*next);
}

void GameWaterController::SelectBottle(TubeSc& bottle) {
    currentBottle = bottle;
    bottle.OnSelected();
    MoveToPlace(bottle, LIFT_SECONDS);
}

void GameWaterController::UnselectBottle() {
    // The selection state changes before the move, because MoveToPlace reads it to choose between
    // the lifted and the home position.
    currentBottle->OnUnSelected(true);
    MoveToPlace(*currentBottle, LIFT_SECONDS);
    currentBottle = nullptr;
}

void GameWaterController::MoveToPlace(TubeSc& bottle, float seconds) {
    Tweens::Move(bottle, bottle.Home() + (bottle.IsSelected() ? LIFT : Vec2{}), seconds).Play();
}

void GameWaterController::DoPouring(TubeSc& fromTube, TubeSc& toTube) {
    // The selection is released before the pour starts, so that the next tap begins a new one. The
    // reference to the source bottle stays valid, as only the handle is emptied.
    currentBottle = nullptr;
    // The units are counted before the pour changes either bottle, and the same number goes into
    // the history, so that undo moves back exactly what was poured.
    const int units = PourUnits(fromTube.State(), toTube.State());
    moveHistory.push_back({fromTube, toTube, units});
    fromTube.Pouring2Tube(toTube, units,
                          CalculatePouringDirection(fromTube.WorldPosition().x, toTube.WorldPosition().x));
}

void GameWaterController::OnBallMoveComplete() {
    UpdateGoodsBtn();
    // The board is checked for being stuck in a later call, not within this one. A won level is
    // left out, since no further move is needed there.
    if (!levelComplete) CallAfter(0, [this] { gameOver = IsStuck(BottleStates()); });
}

}  // namespace GameWaterSort
