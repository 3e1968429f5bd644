/*
 * Keeps one table of the app's scenes, from which everything else here is answered: whether a name
 * is known, what the engine registers, and which flag makes a scene continue its saved game. A
 * start goes through the loading scene in each case. A target is only noted beforehand, in the
 * scene controller and in its restore flag.
 */
#include "app/scenes.h"

#include <algorithm>
#include <array>

#include "engine/engine.h"
#include "games/block1010/controller/game1010_controller.h"
#include "games/merged/controller/game_merged_controller.h"
#include "games/merged/data/restore_flag.h"
#include "games/number2048/controller/drop2048_controller.h"
#include "games/number2048/controller/shoot2048_controller.h"
#include "games/number2048/data/restore_flags.h"
#include "games/watersort/controller/game_water_controller.h"
#include "games/zanth/controller/game_zanth_controller.h"
#include "shell/core/scene_controller.h"
#include "shell/core/user_data.h"
#include "shell/scenes/game_index.h"
#include "shell/scenes/loading_scene.h"

namespace {

using SceneController::INDEX_SCENE;
using SceneController::LOADING_SCENE;

// Gives each controller a plain function of the same signature, so that the table can hold a
// pointer to it whatever the controller's type.
template <class Controller>
void Build(Canvas& canvas) {
    canvas.Add<Controller>();
}

struct SceneEntry {
    const char* name;
    void (*build)(Canvas&);
    /// Null for a scene without a saved game to continue.
    bool& (*restoreFlag)() = nullptr;
};

// A scene needs a row here to be registered and to be accepted as a start target.
constexpr std::array SCENES{
    SceneEntry{LOADING_SCENE, Build<LoadingScene>},
    SceneEntry{INDEX_SCENE, Build<GameIndex>},
    SceneEntry{SceneController::GAME_SHOOT_2048, Build<Shoot2048Controller>, ShootRestoreFlag},
    SceneEntry{SceneController::GAME_DROP2048_SCENE, Build<Drop2048Controller>, DropRestoreFlag},
    SceneEntry{SceneController::GAME_1010, Build<Game1010Controller>, UserData::restoreGame},
    SceneEntry{SceneController::GAME_ZANTH, Build<GameZanthController>, GameZanth::RestoreFlag},
    SceneEntry{SceneController::GAME_MERGED, Build<GameMergedController>, GameMerged::RestoreFlag},
    SceneEntry{SceneController::GAME_WATER_SORT, Build<GameWaterSort::GameWaterController>},
};

// The result points into the table, which lives as long as the program, so callers may keep it.
// Null means that no scene has this name.
const SceneEntry* FindScene(const std::string& name) {
    const auto* found =
        std::ranges::find_if(SCENES, [&](const SceneEntry& scene) { return scene.name == name; });
    return found == SCENES.end() ? nullptr : found;
}

}  // namespace

bool IsSceneName(const std::string& name) {
    return FindScene(name) != nullptr;
}

void RegisterScenes(Engine& engine) {
    for (const SceneEntry& scene : SCENES) {
        engine.RegisterScene(scene.name, scene.build);
    }
}

void OpenFirstScene(Engine& engine, const std::string& target) {
    // An empty name and the loading scene itself both mean an ordinary start, with no target and
    // no flag set.
    if (!target.empty() && target != LOADING_SCENE) {
        const SceneEntry* scene = FindScene(target);
        // Checked before the flag and the target are written, and before the pointer is used.
        Require(scene != nullptr, "the app was started into an unknown scene");
        if (scene->restoreFlag) scene->restoreFlag() = true;
        SceneController::TARGET_SCENE() = target;
    }
    engine.LoadSceneAsync(LOADING_SCENE);
}
