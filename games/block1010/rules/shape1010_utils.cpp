/*
 * Looks up shapes in the fixed table, turns them, and draws the random ones offered to the player.
 * Turning computes the new cells and then searches the same group for a shape that has them, so
 * each turn of a turnable shape must be in the table. Drawing picks a group first, then one of its
 * shapes, then a colour for each slot.
 */
#include "games/block1010/rules/shape1010_utils.h"

#include <algorithm>
#include <iterator>

#include "engine/core/require.h"

namespace Shape1010Utils {
namespace {

// The member pointer lets one search serve both shape ids and group ids. Without a match it
// returns the first shape, so a caller who must know has to compare the id.
const Shape1010Info& FirstWith(int Shape1010Info::*field, int value) {
    const auto found = std::ranges::find(SHAPE_DEFINE, value, field);
    return found == SHAPE_DEFINE.end() ? SHAPE_DEFINE.front() : *found;
}

}  // namespace

const Shape1010Info& GetShapeInfo(int sid) {
    return FirstWith(&Shape1010Info::shapeID, sid);
}

std::vector<Shape1010Info> GetShapesOfGroup(int gid) {
    std::vector<Shape1010Info> members;
    std::ranges::copy_if(SHAPE_DEFINE, std::back_inserter(members),
                         [gid](const Shape1010Info& shape) { return shape.groupID == gid; });
    return members;
}

const Shape1010Info& GetFirstShapeOfGroup(int gid) {
    return FirstWith(&Shape1010Info::groupID, gid);
}

// By row first, then by column; -1, 0 or 1 like a usual comparison.
int CompareCoords(Coords p1, Coords p2) {
    if (p1.row != p2.row) return p1.row < p2.row ? -1 : 1;
    if (p1.col != p2.col) return p1.col < p2.col ? -1 : 1;
    return 0;
}

// Takes copies, because it sorts both lists to make the order of the cells irrelevant.
bool IsSameList(std::vector<Coords> list1, std::vector<Coords> list2) {
    const auto before = [](Coords a, Coords b) { return CompareCoords(a, b) < 0; };
    std::ranges::sort(list1, before);
    std::ranges::sort(list2, before);
    return list1 == list2;
}

const Shape1010Info& GetShapeByCoords(int groupId, const std::vector<Coords>& coordsArr) {
    for (const Shape1010Info& shape : SHAPE_DEFINE) {
        if (shape.groupID == groupId && IsSameList(shape.coordsList, coordsArr)) return shape;
    }
    // Nothing is returned after this, so Fail must not come back.
    Fail("No match shape after rotation!");
}

const Shape1010Info& GetTurnedShape(const Shape1010Info& shape) {
    const int lastCol = shape.Extent().col;
    std::vector<Coords> turned = shape.coordsList;
    for (Coords& cell : turned) {
        // A quarter turn clockwise, with rows counting upward. A flat bar (0, 0), (0, 1), (0, 2)
        // has last column 2 and becomes (2, 0), (1, 0), (0, 0); subtracting from the last column
        // keeps the rows from going below 0.
        cell = {lastCol - cell.col, cell.row};
    }
    return GetShapeByCoords(shape.groupID, turned);
}

Shape1010Info GetRandomShapeOfGroup(int gid, Random& random) {
    const std::vector<Shape1010Info> members = GetShapesOfGroup(gid);
    // An unknown group gives the first shape, so Pick is not called on an empty list.
    return members.empty() ? SHAPE_DEFINE.front() : random.Pick(members);
}

Shape1010Info GetRandomShape(const std::vector<int>& groupsWon, Random& random) {
    std::vector<int> groups;
    for (const Shape1010Info& shape : SHAPE_DEFINE) {
        // Shapes that do not turn are open from the start; turnable ones need their group won. A
        // group enters once for each such shape, so with even picks a group of four among ten
        // entries has 4 chances in 10, and each of its shapes 1 in 10.
        if (!shape.rotatable || std::ranges::count(groupsWon, shape.groupID) > 0)
            groups.push_back(shape.groupID);
    }
    return GetRandomShapeOfGroup(random.Pick(groups), random);
}

std::array<Offer, Utils1010::SHAPE_COUNT> DrawOffers(const std::vector<int>& groupsWon, Random& random) {
    std::array<Offer, Utils1010::SHAPE_COUNT> offers;
    std::array<bool, Utils1010::COLOR_TYPE> colorTaken{};
    int slot = 0;
    for (Offer& offer : offers) {
        offer.slot = slot++;
        offer.shapeID = GetRandomShape(groupsWon, random).shapeID;
        // Draws again until the colour is new: the exchange marks it as taken and tells whether it
        // already was. There must be at least as many colours as slots, or the loop would not end.
        // Shapes, unlike colours, may repeat.
        do {
            offer.color = random.Range(0, Utils1010::COLOR_TYPE);
        } while (std::exchange(colorTaken.at(offer.color), true));
    }
    return offers;
}

}  // namespace Shape1010Utils
