#pragma once

#include <functional>
#include <string>

/// Switches scenes. Every change passes through the loading scene, which opens `TARGET_SCENE`.
namespace SceneController {

inline constexpr const char* LOADING_SCENE = "LoadingScene";
inline constexpr const char* INDEX_SCENE = "GameIndex";
inline constexpr const char* GAME_ZANTH = "GameZanth";
inline constexpr const char* GAME_MERGED = "GameMerged";
inline constexpr const char* GAME_1010 = "Game1010";
inline constexpr const char* GAME_SHOOT_2048 = "Shoot2048";
inline constexpr const char* GAME_DROP2048_SCENE = "Drop2048";
inline constexpr const char* GAME_WATER_SORT = "GameWaterSort";

/// The latest destination; empty until the first go-to.
std::string& TARGET_SCENE();

/// How to reach the restore flags that the games own.
struct RestoreFlags {
    using Accessor = std::function<bool&()>;

    Accessor zanth{};
    Accessor merged{};
    Accessor shoot2048{};
    Accessor drop2048{};
};

/// The app hands these in at start-up. A go-to skips a flag that it was not given.
void ConnectRestoreFlags(RestoreFlags flags);

void GotoIndexScene();

// Going to a game kills every tween. `restore` tells the game to continue its saved game.
void GotoGameZanth(bool restore);
void GotoGameMerged(bool restore);
void GotoGame1010(bool restore);
void GotoGameShoot2048(bool restore);
void GotoGameDrop2048(bool restore);
void GotoGameWaterSort();

/// True in Drop 2048's scene only.
bool IsInGameScene();

}  // namespace SceneController
