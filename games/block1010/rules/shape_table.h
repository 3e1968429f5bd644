#pragma once

#include <utility>
#include <vector>

#include "shell/core/coords.h"

struct Shape1010Info {
    int shapeID = 0;
    /// A fixed shape is a group of its own, with the shape's id.
    int groupID = 0;
    bool rotatable = false;
    /// Offsets from the lower left corner of the shape's box. The first is the shape's anchor.
    std::vector<Coords> coordsList;

    Shape1010Info() = default;
    Shape1010Info(int sid, int gid, bool rotate, std::vector<Coords> coordsArr)
        : shapeID(sid), groupID(gid), rotatable(rotate), coordsList(std::move(coordsArr)) {}

    /// The largest row and the largest column.
    Coords Extent() const;
};

namespace Shape1010Utils {

/// Every shape: the fixed ones, then each turnable group in the order of its clockwise turns.
/// Saved games hold the ids, so they can never change.
extern const std::vector<Shape1010Info> SHAPE_DEFINE;

}  // namespace Shape1010Utils
