#pragma once

#include <filesystem>

#include "engine/host/resources.h"

/// The resources beside the program. Throws a `DesktopError` when their folder is missing.
Resources FindResources();

/// The player's data folder, made if need be. Throws a `DesktopError` when it cannot be made.
std::filesystem::path FindDataFolder();
