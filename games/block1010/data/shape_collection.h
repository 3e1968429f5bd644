#pragma once

#include "games/block1010/rules/shape1010_utils.h"
#include "shell/core/user_data.h"

/// The shape lookups that depend on what the player has won.
namespace Shape1010Utils {

inline bool IsShapeGroupUnlocked(int gid) {
    return UserData::IsShapeCollected(gid);
}

inline Shape1010Info GetRandomShape() {
    return GetRandomShape(UserData::GetUnlockedShapes(), GameRandom());
}

}  // namespace Shape1010Utils
