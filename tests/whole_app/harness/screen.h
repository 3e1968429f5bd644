#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/ui/touch_area.h"
#include "shell/core/scene_controller.h"
#include "tools/playtest/playtest.h"

/// Every scene in which a player can stay.
inline constexpr std::array SCENES{SceneController::INDEX_SCENE,     SceneController::GAME_ZANTH,
                                   SceneController::GAME_MERGED,     SceneController::GAME_1010,
                                   SceneController::GAME_SHOOT_2048, SceneController::GAME_DROP2048_SCENE,
                                   SceneController::GAME_WATER_SORT};

/// Visits `node` and all that is active below it, in drawing order.
void ForEachActive(Node& node, const std::function<void(Node&)>& visit);

/// The topmost dialog, or other screen that blocks the middle of the scene; null without one.
Node* TopDialog(const Playtest& app);

/// The enabled buttons at or below `scope` that a tap would reach now.
std::vector<Button*> ReachableButtons(const Playtest& app, Node& scope);
