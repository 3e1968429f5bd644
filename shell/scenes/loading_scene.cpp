/*
 * Loads the saved data, records the day, and then leads on to another scene. The constructor does
 * the loading, so `OnStart` can choose the way: straight to the target scene when one is named,
 * otherwise a splash followed by the hub or the first game.
 */
#include "shell/scenes/loading_scene.h"

#include "engine/engine.h"
#include "engine/motion/tweens.h"
#include "games/number2048/data/data_shoot_utils.h"
#include "games/watersort/data/data_water_utils.h"
#include "games/zanth/data/data_hex_utils.h"
#include "shell/core/language_change_listner.h"
#include "shell/core/layout_utils.h"
#include "shell/core/scene_controller.h"
#include "shell/core/user_data.h"
#include "shell/ui/widgets/panels.h"

namespace {

// Times both the progress bar and the wait in `OpenFirstScene`, so the bar is full when the next
// scene is asked for.
constexpr float SPLASH_SECONDS = 1.5F;

}  // namespace

LoadingScene::LoadingScene() : Node({"Loading"}) {
    UserData::InitUserData();
    GameZanth::DataHexUtils::InitUserData();
    DataShootUtils::InitUserData();
    GameWaterSort::DataWaterUtils::InitUserData();
    // Runs on each pass through this scene, so a day that begins while the app is open is noticed
    // too. It also sets `loginCalled`, which keeps the hub from recording the day again.
    UserData::firstLoginToday() = UserData::LoginToday();
    LayoutUtils::FitCanvas();
    AddBackdrop(*this);
}

void LoadingScene::OnStart() {
    // A change of scene passes through in one frame, in which a splash would only flicker.
    if (const std::string& target = SceneController::TARGET_SCENE(); !target.empty()) {
        Engine::Current().LoadSceneAsync(target);
    } else {
        AddSplash();
        OpenFirstScene();
    }
}

void LoadingScene::AddSplash() {
    Add<Image>({"Logo", {0, 220}, {300, 300}}, Sprites::Art("app_icon"));
    Add<LanguageChangeListner>({"Title", {0, -60}}, "APP_NAME", Theme::TEXT_HUGE);
    Tweens::Fill(AddProgressBar(*this, {"Progress", {0, -260}, {420, 22}}), 1, SPLASH_SECONDS).Play();
}

Routine LoadingScene::OpenFirstScene() {
    co_await Seconds(SPLASH_SECONDS);
    const bool knowsTheGame = GameZanth::DataHexUtils::IsGuideComplete();
    // A player who has not completed the guide skips the hub and starts in the game itself.
    Engine::Current().LoadSceneAsync(knowsTheGame ? SceneController::INDEX_SCENE
                                                  : SceneController::GAME_ZANTH);
}
