#pragma once

#include <string>

class Engine;

bool IsSceneName(const std::string& name);
void RegisterScenes(Engine& engine);
/// Opens the loading scene in the next frame. Unless `target` is empty, that leads straight into
/// the scene so named, with its restore flag set.
void OpenFirstScene(Engine& engine, const std::string& target);
