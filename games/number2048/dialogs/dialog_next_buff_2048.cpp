/*
 * Offers the show-next bonus by two routes that meet in `DoRefreshBuff`. Coins lead there at once,
 * while a watched video first stores the bonus and then waits for the reward delay. The meeting
 * point stores the end time, removes the dialog and tells the game, if one listens, whether coins
 * were used.
 */
#include "games/number2048/dialogs/dialog_next_buff_2048.h"

#include "games/number2048/data/data_drop2048_utils.h"
#include "games/number2048/dialogs/offer_buttons.h"
#include "games/number2048/rules/number_game_config.h"
#include "games/number2048/views/number_drop.h"
#include "shell/core/audio_manager.h"
#include "shell/core/user_data.h"
#include "shell/ui/widgets/panels.h"

DialogNextBuff2048::DialogNextBuff2048()
    : VideoDialog({"ShowNextDialog", {800, 900}, "NUMBER_SHOW_NEXT_TITLE", Theme::PRIZE}) {
    Node& panel = *dialogTransform;
    AddPicture();
    AddText("Description", 10, 120, "NUMBER_SHOW_NEXT_TEXT");
    btnWatch = AddVideoButton(panel, "OnClickWatch", -150, "BUTTON_WATCH", [this] { OnClickWatch(); });
    btnCoin =
        AddButton(panel, "OnClickUseCoin", -315, "BUTTON_GET", Theme::TOOL, [this] { OnClickUseCoin(); });
    btnCoin->AddIcon("eye");
    btnCoin->AddCoinAmount("coinNeedText").SetText("×" + std::to_string(NumberGameConfig::PRICE_SHOW_NEXT));
    AddCloseButton([this] { OnClickClose(); });
}

// Puts the eye in the middle, a covered block at x = -195 on the left and a visible one at x = 195
// on the right. The covered one takes its size from the real block, so the two match.
void DialogNextBuff2048::AddPicture() {
    constexpr Vec2 SIDE{195, 0};
    constexpr Vec2 ICON_SIZE{104, 104};
    constexpr int SHOWN_POWER = 5;
    Node& picture = dialogTransform->Add({"Picture", {0, 210}});

    auto& block = picture.Add<NumberDrop>();
    block.InitBlock(SHOWN_POWER, 1, 1, BlockStatus::ON_BOARD);
    block.SetPosition(SIDE);
    picture.Add<Image>({"Eye", {}, ICON_SIZE}, Sprites::Icon("eye"), Theme::COIN);
    AddRounded(picture, {"Unknown", -SIDE, block.Size()}, Theme::WELL)
        .Add<Image>({"Icon", {}, ICON_SIZE}, Sprites::Icon("question"), Theme::SECOND_TEXT);
}

void DialogNextBuff2048::ShowButtonHighlight(float delay) {
    btnCoin->StartShine(OfferButtons::HIGHLIGHT, delay);
    btnWatch->StartShine(OfferButtons::HIGHLIGHT, delay);
}

void DialogNextBuff2048::OnClickUseCoin() {
    // The bonus depends on the payment's result. When it fails the dialog stays open, so the
    // player can still choose the video.
    if (UserData::UseCoin(NumberGameConfig::PRICE_SHOW_NEXT)) {
        DoRefreshBuff(true);
    } else {
        AudioManager::Instance().PlayClick();
        ShowMessage(OfferButtons::NOT_ENOUGH_COINS);
    }
}

void DialogNextBuff2048::OnVideoReward() {
    // Stored at once as well, so that a quit in the wait does not lose it.
    DataDrop2048Utils::SetShowNextBuff();
    // The second call after the wait starts the twenty minutes again from that moment; it does not
    // add another twenty.
    CallAfter(REWARD_DELAY, [this] { DoRefreshBuff(false); });
}

void DialogNextBuff2048::DoRefreshBuff(bool useCoin) {
    // The end time is shared by both games, so setting it through Drop 2048's data serves Vadiv
    // 2048 as well.
    DataDrop2048Utils::SetShowNextBuff();
    Destroy();
    if (gameCallback) gameCallback->OnRefreshNextBuff(useCoin);
}
