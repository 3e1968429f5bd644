/*
 * Forgets the unsettled turn together with the saved game that it belongs to.
 */
#include "games/number2048/data/data_shoot_utils.h"

void ShootData::ClearGameData() {
    NumberGameData::ClearGameData();
    unsettledTurn.Clear();
}
