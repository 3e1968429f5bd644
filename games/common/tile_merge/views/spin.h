#pragma once

#include "engine/motion/tweens.h"

namespace TileMerge {

/// The slow, endless clockwise turn of a colour wheel or a turn hint. It carries the node's id.
inline void Spin(Node& node) {
    constexpr float DEGREES = -60;
    constexpr float SECONDS = 1.5F;
    Tweens::Kill(node);
    Tweens::RotateBy(node, DEGREES, SECONDS).Eased(Ease::FLASH).Loop(LoopType::INCREMENTAL).Id(node).Play();
}

}  // namespace TileMerge
