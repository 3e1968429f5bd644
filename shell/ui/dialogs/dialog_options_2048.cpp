#include "shell/ui/dialogs/dialog_options_2048.h"

#include "services/common_utils.h"
#include "shell/core/audio_manager.h"
#include "shell/core/scene_controller.h"
#include "shell/core/user_data.h"

DialogOptions2048::DialogOptions2048(std::string name)
    : Dialog({std::move(name), {800, 920}, "OPTIONS_TITLE"}) {
    constexpr Vec2 SWITCH_SIZE{150, 150};
    constexpr float SWITCH_ROW = 255;
    Node& panel = *dialogTransform;

    soundBtn = panel.Add<SoundButton>({"OnClickSound", {-225, SWITCH_ROW}, SWITCH_SIZE}, Theme::TOOL,
                                      [this] { OnClickSound(); });
    soundBtn->AddTitleBelow("OPTIONS_SOUND");

    vibrateBtn = panel.Add<SlabButton>({"OnClickVibrate", {0, SWITCH_ROW}, SWITCH_SIZE}, Theme::TOOL,
                                       [this] { OnClickVibrate(); });
    vibrateBtn->AddIcon("vibrate").SetColor(Theme::SECOND_TEXT);
    vibrateBtn->AddIcon("slash", "Off").SetColor(Theme::SECOND_TEXT);
    vibrateBtn->AddIcon("vibrate", "On");
    vibrateBtn->AddTitleBelow("OPTIONS_VIBRATION");

    AddIconButton(panel, {"OnClickVote", {225, SWITCH_ROW}, SWITCH_SIZE}, "star", Theme::PRIZE, OnClickVote)
        .AddTitleBelow("OPTIONS_RATE");

    AddButton(panel, "OnClickClose", -5, "BUTTON_CONTINUE", Theme::GO, [this] {
        OnClickClose();
    }).AddIcon("play");
    AddButton(panel, "OnClickRestart", -170, "BUTTON_RESTART", Theme::QUIET, [this] {
        OnClickRestart();
    }).AddIcon("restart");
    AddButton(panel, "OnClickHome", -320, "BUTTON_HOME", Theme::QUIET, OnClickHome).AddIcon("home");
}

void DialogOptions2048::OnStart() {
    RefreshVibrateButton();
    SlideIn({Entrance::Side::BELOW});
}

void DialogOptions2048::RefreshVibrateButton() {
    const bool on = UserData::IsVibrateEnable();
    vibrateBtn->Get("On").SetActive(on);
    vibrateBtn->Get("Off").SetActive(!on);
    vibrateBtn->SetColor(on ? Theme::TOOL : Theme::QUIET);
}

void DialogOptions2048::OnClickVibrate() {
    constexpr int SAMPLE_MS = 100;
    UserData::SetVibrateEnable(!UserData::IsVibrateEnable());
    RefreshVibrateButton();
    CommonUtils::VibrateFor(SAMPLE_MS);
}

void DialogOptions2048::OnClickVote() {
    AudioManager::Instance().PlayClick();
    CommonUtils::GoToStore();
}

void DialogOptions2048::OnClickRestart() {
    AudioManager::Instance().PlayClick();
    if (gameCallback) gameCallback->OnRestart();
}

void DialogOptions2048::OnClickHome() {
    AudioManager::Instance().PlayClick();
    SceneController::GotoIndexScene();
}
