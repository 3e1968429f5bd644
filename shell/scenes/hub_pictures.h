#pragma once

#include "engine/scene/node.h"

/// The small scenes on the hub's cards. Each is about 360 by 280 units around its parent's centre.
namespace HubPictures {

void AddZanth(Node& parent);
void AddBlockPuzzle(Node& parent);
void AddShoot2048(Node& parent);
void AddWaterSort(Node& parent);

}  // namespace HubPictures
