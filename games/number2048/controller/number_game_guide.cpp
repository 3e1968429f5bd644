// A first game: three scripted moves on a scripted board.

#include "games/number2048/controller/number_game_controller.h"
#include "games/number2048/dialogs/dialog_guide_done_2048.h"
#include "shell/core/audio_manager.h"

void NumberGameController::StartGuide() {
    guideMode = true;
    nodes.buttonSection->SetActive(false);
    nodes.nextSection->SetActive(false);
    nodes.goodsLayer->SetActive(false);
    PutOnBoard(traits.guideBoard);
}

// Uses up one scripted move per call and returns its power for SpawnBlock to place. Nothing here
// checks `guideStep` against the script's length, so SpawnBlock must call FinishGuide first once
// all moves are used.
int NumberGameController::NextGuideMove() {
    const GuideMove move = traits.guideInfo[guideStep++];
    guideCol = move.col;
    nodes.guide->ShowHandAnimation(traits.cellPosition(traits.guideHandRow, move.col));
    OnGuideMove(move.col);
    return move.power;
}

// Called by SpawnBlock, which runs after OnRoundEnd, so a pause set here is not lifted by the
// round that has just ended.
void NumberGameController::FinishGuide() {
    guideMode = false;
    gamePaused = true;
    nodes.buttonSection->SetActive(true);
    nodes.nextSection->SetActive(true);
    data.SetGuideComplete(true);
    ShowGuideDoneDialog();
}

void NumberGameController::ShowGuideDoneDialog() {
    AudioManager::Instance().PlayMagic();
    dialogLayer->Add<DialogGuideDone2048>().SetGame(data.GameId());
}
