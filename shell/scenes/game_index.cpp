/*
 * Runs the hub scene. The constructor readies the games' data and builds the layout; `OnStart`
 * then fills the labels and badges, and either greets the player on the first hub of a launch or
 * asks for an interstitial on later ones. Play buttons hand over to `SceneController`, while the
 * dialog routines wait, check `dialogLayer` for an open dialog and then add theirs.
 */
#include "shell/scenes/game_index.h"

#include "engine/engine.h"
#include "games/block1010/data/quest1010_utils.h"
#include "games/merged/data/data_merged_utils.h"
#include "games/number2048/data/data_shoot_utils.h"
#include "games/number2048/dialogs/collection_dialogs.h"
#include "games/watersort/data/data_water_utils.h"
#include "games/zanth/data/data_hex_utils.h"
#include "services/ads_manager.h"
#include "services/play_service_rank.h"
#include "shell/core/audio_manager.h"
#include "shell/core/game_config.h"
#include "shell/core/scene_controller.h"
#include "shell/core/user_data.h"
#include "shell/ui/dialogs/dialog_vote.h"

using GameWaterSort::DataWaterUtils;
using GameZanth::DataHexUtils;

GameIndex::GameIndex() : CoinScene("GameController") {
    // The time scale belongs to the engine and not to this scene, so it is set here whatever the
    // scene before left behind.
    Engine::Current().SetTimeScale(1);
    GameMerged::DataMergedUtils::InitUserData();
    DataHexUtils::InitUserData();
    DataWaterUtils::InitUserData();
    DataShootUtils::InitUserData();
    // `LoadingScene` normally records the day first. A second call would return false and wipe out
    // a true `firstLoginToday`, and with it the greeting with the daily tasks.
    if (!UserData::loginCalled()) UserData::firstLoginToday() = UserData::LoginToday();

    layout = BuildHubLayout(*content, *this);
    coinItem = layout.coinItem;
    dailyBadge = layout.dailyBadge;
}

void GameIndex::OnStart() {
    RefreshCoinAmount();
    UpdateButtonStatus();
    // `Greet` clears this flag, so the interstitial branch is taken the next time the hub starts.
    if (UserData::appOpen()) {
        Greet();
    } else {
        ShowInterstitial(0.1F);
    }
    ShowRecords();
    AdsManager::Instance().ShowBanner();
    RefreshDailyProgress();
    Refresh1010Corner();
}

void GameIndex::Greet() {
    constexpr float DELAY = 0.4F;
    UserData::appOpen() = false;
    // Must come before the vote check, which reads this count: a stored 2 becomes 3 here, and 3 is
    // one of the vote launches.
    UserData::OnGameOpen();
    // One dialog at most greets the player, and the vote prompt goes first.
    if (UserData::ShouldShowVoteOnLaunch()) {
        ShowVoteDialog(DELAY);
    } else if (UserData::firstLoginToday()) {
        UserData::firstLoginToday() = false;
        ShowDailyTask(DELAY);
    }
}

void GameIndex::ShowRecords() const {
    // The record labels are built with empty text, so this is where they first show anything.
    layout.bestScoreZanth->SetNumber(DataHexUtils::GetBestScore());
    layout.levelZanth->SetText("Lv. " + std::to_string(DataHexUtils::GetLevel()));
    layout.levelWaterSort->SetText("Lv. " + std::to_string(DataWaterUtils::GetCurrentLevel()));
    layout.bestScoreTextShoot2048->SetNumber(DataShootUtils::GetBestScore());
    layout.bestScore1010->SetNumber(UserData::GetBestScore(GameConfig::GAME_1010));
}

void GameIndex::Refresh1010Corner() const {
    layout.collectionBadge.Show(Quest1010Utils::GetQuestReadyCount());
}

void GameIndex::OnPlayZanth() {
    AudioManager::Instance().PlayClick();
    SceneController::GotoGameZanth(true);
}

void GameIndex::OnPlay1010() {
    AudioManager::Instance().PlayClick();
    SceneController::GotoGame1010(true);
}

void GameIndex::OnPlayShoot2048() {
    AudioManager::Instance().PlayClick();
    SceneController::GotoGameShoot2048(true);
}

void GameIndex::OnPlayWaterSort() {
    AudioManager::Instance().PlayClick();
    SceneController::GotoGameWaterSort();
}

void GameIndex::OnClickRank() {
    AudioManager::Instance().PlayClick();
    PlayServiceRank::Instance().ShowLeaderBoard();
}

void GameIndex::OnClickCoinItem() {
    AudioManager::Instance().PlayClick();
    ShowWatchDialog();
}

Routine GameIndex::ShowVoteDialog(float delay) {
    co_await Seconds(delay);
    // Checked after the wait and not before it, because a click during the delay may have opened
    // the dialog.
    if (dialogLayer->Find("VoteDialog")) co_return;
    AudioManager::Instance().PlayDialogOpen();
    dialogLayer->Add<DialogVote>();
}

Routine GameIndex::ShowDailyTask(float delay) {
    co_await Seconds(delay);
    if (dialogLayer->Find("DailyDialog")) co_return;
    AudioManager::Instance().PlayQuestOpen();
    OpenDailyDialog();
}

Routine GameIndex::ShowStatsShoot(float delay) {
    co_await Seconds(delay);
    // `ShowStatsDrop` looks for the same name, so that an open statistics dialog holds back either
    // of the two.
    if (dialogLayer->Find("DialogStats")) co_return;
    AudioManager::Instance().PlayQuestOpen();
    dialogLayer->Add<DialogCollectionShoot>();
}

Routine GameIndex::ShowStatsDrop(float delay) {
    co_await Seconds(delay);
    if (dialogLayer->Find("DialogStats")) co_return;
    AudioManager::Instance().PlayQuestOpen();
    dialogLayer->Add<DialogCollection2048>();
}

Routine GameIndex::ShowButtonHighlight(float delay) {
    constexpr float WAIT_AND_REST = 4.5F;
    co_await Seconds(delay);
    float turn = 0;
    for (const auto& card : layout.gameBtnContainer->Children<SlabButton>()) {
        // The two values built from `turn` add up to 4.5 for any card: 4.5 and 0 for the first,
        // 3.5 and 1 for the second. The cards thus keep the same cycle, one second apart. A sixth
        // card would make the first of them negative.
        card->StartShine({{-540, 460}, {-460, 540}, 1.5F, WAIT_AND_REST - turn, turn, Ease::LINEAR});
        ++turn;
    }
}
