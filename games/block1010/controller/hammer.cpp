/*
 * Offers the hammer and swings it, turning one shape of the tray into a single block. The offer
 * opens from a hammer button or from CheckGameOver; a hammer that has been paid for arrives in
 * DoKnock, which counts and saves it before the swing starts. The swing's last tween calls
 * OnKnocked, which exchanges the shape. In between, knockingShape keeps input closed and
 * currentKnockIndex marks the slot.
 */
#include <utility>

#include "engine/motion/tweens.h"
#include "games/block1010/controller/game1010_controller.h"
#include "games/block1010/data/quest1010_utils.h"
#include "games/block1010/dialogs/dialog_knock_sc.h"
#include "games/block1010/rules/rewards.h"
#include "services/common_utils.h"
#include "shell/core/audio_manager.h"
#include "shell/core/user_data.h"

namespace {

constexpr Vec2 HAMMER_START{100.5F, 7.5F};
/// From the middle of a shape to where the hammer is held for its blow.
constexpr Vec2 HAMMER_STANCE{150, -100};

}  // namespace

void Game1010Controller::OnClickHammer(int shapeID, int color, int shapeIndex) {
    if (!CanOperate() || !HasReviveQuota()) return;
    AudioManager::Instance().PlayKnock();
    ShowKnockDialog(false, shapeID, color, shapeIndex);
}

void Game1010Controller::ShowKnockDialog(bool gameOver, int shapeID, int color, int shapeIndex) {
    // The price follows the hammers of both kinds used in this game, so one paid for with a video
    // counts towards the next price as well.
    dialogLayer->Add<DialogKnockSc>().OnShow(gameOver, shapeID, color, shapeIndex,
                                             Rewards1010::HammerPrice(HammersUsed()), GetHammerLeft());
}

void Game1010Controller::OnHammerDeclined() {
    // Runs the test again only if CheckGameOver met this offer while it was open; otherwise
    // closing it changes nothing.
    if (std::exchange(needCheckGameOverAfterKnockDialogClose, false)) CheckGameOver();
}

void Game1010Controller::DoKnock(bool fromStar, int shapeIndex) {
    RefreshCoinAmount();
    Shape1010Sc* shape = GetShapeByIndex(shapeIndex);
    // An empty slot stops here, before a hammer is counted.
    if (!shape) return;
    knockingShape = true;
    needCheckGameOverAfterKnockDialogClose = false;
    // The conditional yields the counter itself, not a copy, so the increment lands in the chosen
    // field.
    ++(fromStar ? starRefreshTime : adRefreshTime);
    // Must be set before SaveShapeInfo, which stores a single block for this slot. A game left in
    // mid-swing then comes back with the hammer's result.
    currentKnockIndex = shapeIndex;

    SaveShapeInfo();
    SaveBoardInfo();
    SaveRefreshTime();
    UserData::SetGameOver(GAME_NAME, false);

    shape->HideHammer();
    UpdateHammers();
    SwingHammerAt(shape->WorldPosition());
}

void Game1010Controller::SwingHammerAt(Vec2 worldPos) {
    Node& hammer = *layout.hammerTrans;
    hammer.SetPosition(HAMMER_START);
    hammer.SetRotation(0);
    // The steps run one after another: 0.5 + 1 + 0.5 + 0.3 + 0.3 = 2.6 seconds until the hammer
    // vanishes and OnKnocked runs.
    Tweens::Scale(hammer, 1, 0.5F)
        .Eased(Ease::OUT_BACK)
        .Append(Tweens::MoveWorld(hammer, worldPos + HAMMER_STANCE, 1))
        .Append(Tweens::Rotate(hammer, -12, 0.5F))
        .AppendInterval(0.3F)
        .Append(Tweens::Rotate(hammer, 24, 0.3F))
        .Append(Tweens::Scale(hammer, 0, 0))
        .AppendCallback([this] { OnKnocked(); })
        .Play();
}

void Game1010Controller::OnKnocked() {
    AudioManager::Instance().PlayKnock();
    CommonUtils::VibrateMedium();
    // The slot must still hold its shape. CanOperate is false during the swing, so no new drag can
    // begin and take it away.
    Shape1010Sc& knocked = *GetShapeByIndex(currentKnockIndex);
    knocked.Destroy();
    OfferShape({currentKnockIndex, Shape1010Utils::SINGLE_BLOCK_ID, knocked.ShapeColor()}).ShowKnockEffect();

    // Both marks are reset before the check and save of OnShapeChanged, which read
    // currentKnockIndex at the end of the frame.
    knockingShape = false;
    currentKnockIndex = NO_SLOT;
    OnShapeChanged();
    UserData::AddHammerUseTime();
    if (AnnounceQuest(Quest1010Utils::GetCompletedQuestAfterHammerUse())) RefreshQuestCorner();
    EnableUserOp();
}

void Game1010Controller::HideAllHammers() {
    for (const auto& shape : Shapes()) {
        shape->HideHammer();
    }
}

void Game1010Controller::UpdateHammers() {
    for (const auto& shape : Shapes()) {
        shape->UpdateHammer();
    }
}
