#pragma once

#include <iterator>
#include <stdexcept>
#include <type_traits>

#include "engine/host/random.h"
#include "games/common/tile_merge/rules/board.h"

namespace TileMerge {

/// The queries on a game's `TABLE` of pieces: an array of some kind of `PieceShape` that begins
/// with the single tile, and has the entries of a group side by side.
template <const auto& TABLE>
class ShapeUtils {
public:
    using Info = typename std::remove_cvref_t<decltype(TABLE)>::value_type;

    static constexpr const auto& SHAPE_DEFINE = TABLE;

    /// The single tile for an id that is not in the table.
    static Info GetShapeInfo(int sid) { return FirstWith(&Info::shapeID, sid); }
    /// The single tile for a group that is not in the table.
    static Info GetFirstShapeOfGroup(int gid) { return FirstWith(&Info::groupID, gid); }

    static std::vector<Info> GetShapesOfGroup(int gid) {
        std::vector<Info> group;
        std::ranges::copy_if(TABLE, std::back_inserter(group),
                             [gid](const Info& info) { return info.groupID == gid; });
        return group;
    }

    /// Throws `std::invalid_argument` when no entry of the group has these offsets in this order.
    static Info GetShapeByCoords(int groupId, std::span<const Coords> coords) {
        for (const Info& info : TABLE) {
            if (info.groupID == groupId && std::ranges::equal(info.coordsList, coords)) return info;
        }
        throw std::invalid_argument("No match shape after rotation!");
    }

    static Info GetRandomShapeOfGroup(int gid) { return GameRandom().Pick(GetShapesOfGroup(gid)); }

    /// Every group is as likely as any other, whatever its size.
    static Info GetRandomShape() {
        std::vector<int> groups;
        for (const Info& info : TABLE) {
            if (groups.empty() || groups.back() != info.groupID) groups.push_back(info.groupID);
        }
        return GetRandomShapeOfGroup(GameRandom().Pick(groups));
    }

    /// The piece for an empty tray: a pair one time in three.
    static Info GetRandomShape2Fill() {
        constexpr int PAIR_ODDS = 3;
        const bool pair = GameRandom().Range(1, PAIR_ODDS + 1) == PAIR_ODDS;
        return GetRandomShapeOfGroup(pair ? PAIR_GROUP : SINGLE_GROUP);
    }

    static int CompareCoords(Coords p1, Coords p2) { return TileMerge::CompareCoords(p1, p2); }

private:
    static Info FirstWith(int PieceShape::*field, int value) {
        const auto found = std::ranges::find(TABLE, value, field);
        return found == TABLE.end() ? TABLE.front() : *found;
    }
};

}  // namespace TileMerge
