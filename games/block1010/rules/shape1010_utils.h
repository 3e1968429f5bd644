#pragma once

#include <array>
#include <vector>

#include "engine/host/random.h"
#include "games/block1010/rules/shape_table.h"
#include "games/block1010/rules/utils1010.h"

/// Lookups in the shape table. Those that return one shape give the single block when nothing matches.
namespace Shape1010Utils {

inline constexpr int SINGLE_BLOCK_ID = 1;

const Shape1010Info& GetShapeInfo(int sid);
/// In turning order.
std::vector<Shape1010Info> GetShapesOfGroup(int gid);
const Shape1010Info& GetFirstShapeOfGroup(int gid);

/// Orders by row, then by column: -1, 0 or 1.
int CompareCoords(Coords p1, Coords p2);
/// Whether two lists hold the same cells, in any order.
bool IsSameList(std::vector<Coords> list1, std::vector<Coords> list2);

/// The member of a group that has these cells. There must be one.
const Shape1010Info& GetShapeByCoords(int groupId, const std::vector<Coords>& coordsArr);
/// A turnable shape after a clockwise quarter turn.
const Shape1010Info& GetTurnedShape(const Shape1010Info& shape);

Shape1010Info GetRandomShapeOfGroup(int gid, Random& random = GameRandom());
/// Every fixed shape, and every member of the groups won, has the same chance.
Shape1010Info GetRandomShape(const std::vector<int>& groupsWon, Random& random);

/// A shape in the tray.
struct Offer {
    int slot = 0;
    int shapeID = 0;
    int color = 0;

    bool operator==(const Offer&) const = default;
};

/// A shape for each slot, no two of one colour.
std::array<Offer, Utils1010::SHAPE_COUNT> DrawOffers(const std::vector<int>& groupsWon, Random& random);

}  // namespace Shape1010Utils
