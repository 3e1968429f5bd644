/*
 * Stores the running game in separate parts: board with score, tray, hammer counts and daily
 * score. The two routines wait for the end of the frame, so they read the layers after the handler
 * that started them has finished its changes. Once the game has ended, board and tray are no
 * longer written; during the tutorial the tray is, but the board is not.
 */
#include "games/block1010/controller/game1010_controller.h"
#include "games/block1010/data/saved_game.h"
#include "shell/core/daily_task_utils.h"
#include "shell/core/saturating.h"
#include "shell/core/user_data.h"

int Game1010Controller::SettledScore() const {
    return SaturatingAdd(currentScore, pendingScore);
}

void Game1010Controller::SaveBoardInfo() {
    if (guideMode || gameEnded) return;
    std::vector<Position1010::Block> staying;
    for (const auto& block : Blocks()) {
        // Blocks being cleared are left out while their points are counted in, as if the wave had
        // ended: 200 points with 40 pending are saved as 240.
        if (!block->IsCrushed()) staying.push_back({block->GetCoords(), block->GetColorIndex()});
    }
    SavedGame1010::SaveBoard(staying, SettledScore());
}

void Game1010Controller::SaveShapeInfo() {
    if (gameEnded) return;
    std::vector<Shape1010Utils::Offer> offers;
    for (const auto& shape : Shapes()) {
        const int slot = shape->ShapePositionIndex();
        // A hammer that has been paid for counts from then on, even if it never lands.
        const int id =
            slot == currentKnockIndex ? Shape1010Utils::SINGLE_BLOCK_ID : shape->GetShapeInfo().shapeID;
        offers.push_back({slot, id, shape->ShapeColor()});
    }
    SavedGame1010::SaveShapes(offers);
}

void Game1010Controller::SaveRefreshTime() const {
    UserData::SetAdReviveTime(GAME_NAME, adRefreshTime);
    UserData::SetStarReviveTime(GAME_NAME, starRefreshTime);
}

void Game1010Controller::SaveDailyScore() const {
    DailyTaskUtils::SetDailyBestScoreOf1010(GAME_NAME, currentScore);
}

Routine Game1010Controller::SaveBoardAndShape() {
    co_await EndOfFrame();
    SaveBoardInfo();
    SaveShapeInfo();
}

Routine Game1010Controller::OnShapeChanged() {
    co_await EndOfFrame();
    SolutionCheckForShapes();
    SaveShapeInfo();
}
