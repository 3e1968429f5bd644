#pragma once

#include "engine/core/geometry.h"

namespace TileMerge {

/// Whom the play area and the tray piece report to. Positions are in world units.
class ITrayPlayer {
public:
    virtual ~ITrayPlayer() = default;

    virtual bool CanOperate() const = 0;
    virtual void OnTouchBegan(Vec2 worldPos) = 0;
    /// `deltaPos` is the way since the last move, `deltaAll` the way since the touch began.
    virtual void OnTouchMoved(Vec2 currentWorldPos, Vec2 deltaPos, Vec2 deltaAll) = 0;
    virtual void OnTouchEnded() = 0;
    /// The piece has finished turning.
    virtual void OnRotateComplete() = 0;
};

}  // namespace TileMerge
