/*
 * Assembles one launch of the app: first the shared managers and services are set up, then the
 * games' figures and restore flags are connected to the shell, and last the scenes are registered
 * and the first is requested. What is connected are functions, not values, so the games' data is
 * read when it is needed and not fixed at launch.
 */
#include "app/app.h"

#include "app/leaderboards.h"
#include "app/scenes.h"
#include "games/merged/data/restore_flag.h"
#include "games/number2048/data/data_drop2048_utils.h"
#include "games/number2048/data/data_shoot_utils.h"
#include "games/number2048/data/restore_flags.h"
#include "games/zanth/data/restore_flag.h"
#include "platform/platform.h"
#include "services/install_services.h"
#include "shell/core/audio_manager.h"
#include "shell/core/game_utils.h"
#include "shell/core/language_manager.h"
#include "shell/core/scene_controller.h"
#include "shell/core/user_data.h"

App::App(const EngineHost& host, const Platform& platform, const std::string& scene) : engine(host) {
    GameUtils::ConnectDevice(platform.device);
    AudioManager::Install();
    LanguageManager::Install();
    InstallServices(platform, CurrentBestScores);

    UserData::ConnectCompleteCounts({DataDrop2048Utils::GetCompleteTime, DataShootUtils::GetCompleteTime});
    SceneController::ConnectRestoreFlags({.zanth = GameZanth::RestoreFlag,
                                          .merged = GameMerged::RestoreFlag,
                                          .shoot2048 = ShootRestoreFlag,
                                          .drop2048 = DropRestoreFlag});
    RegisterScenes(engine);
    // Follows RegisterScenes, because the loading scene is asked for by name, and that name is
    // made known to the engine there.
    OpenFirstScene(engine, scene);
}
