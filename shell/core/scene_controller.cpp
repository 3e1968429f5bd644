/*
 * Changes scenes by recording the destination in the app state and then loading the loading scene.
 * Going to a game first kills the tweens and sets that game's restore flag, which is reached
 * through an accessor.
 */
#include "shell/core/scene_controller.h"

#include <utility>

#include "engine/engine.h"
#include "engine/motion/tweens.h"
#include "shell/core/user_data.h"

namespace SceneController {
namespace {

struct SceneFlow {
    std::string targetScene;
    RestoreFlags restoreFlags;
};

const RestoreFlags& Flags() {
    return AppState<SceneFlow>().restoreFlags;
}

void Goto(const char* scene) {
    // The destination must be set before the load, since the loading scene opens whatever is
    // recorded here.
    TARGET_SCENE() = scene;
    Engine::Current().LoadScene(LOADING_SCENE);
}

void GotoGame(const char* scene, const RestoreFlags::Accessor& restoreFlag = {}, bool restore = false) {
    Tweens::KillAll();
    // Written for false as well, so a true left from an earlier visit does not carry over.
    if (restoreFlag) restoreFlag() = restore;
    Goto(scene);
}

}  // namespace

std::string& TARGET_SCENE() {
    return AppState<SceneFlow>().targetScene;
}

// Replaces the whole set, so an accessor left empty disconnects its flag.
void ConnectRestoreFlags(RestoreFlags flags) {
    AppState<SceneFlow>().restoreFlags = std::move(flags);
}

// Leaves tweens and restore flags alone, unlike the ways into a game.
void GotoIndexScene() {
    Goto(INDEX_SCENE);
}

void GotoGameZanth(bool restore) {
    GotoGame(GAME_ZANTH, Flags().zanth, restore);
}

void GotoGameMerged(bool restore) {
    GotoGame(GAME_MERGED, Flags().merged, restore);
}

void GotoGame1010(bool restore) {
    // This flag comes straight from UserData, so it works without ConnectRestoreFlags.
    GotoGame(GAME_1010, UserData::restoreGame, restore);
}

void GotoGameShoot2048(bool restore) {
    GotoGame(GAME_SHOOT_2048, Flags().shoot2048, restore);
}

void GotoGameDrop2048(bool restore) {
    GotoGame(GAME_DROP2048_SCENE, Flags().drop2048, restore);
}

void GotoGameWaterSort() {
    GotoGame(GAME_WATER_SORT);
}

bool IsInGameScene() {
    return Engine::Current().SceneName() == GAME_DROP2048_SCENE;
}

}  // namespace SceneController
