#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>
#include <vector>

#include "shell/core/coords.h"

namespace TileMerge {

inline constexpr int SINGLE_GROUP = 1;
inline constexpr int PAIR_GROUP = 2;
inline constexpr int SINGLE_SHAPE_ID = 1;

/// The offsets of a piece's tiles, in tile order. Tile 0 is the one that snaps to the board.
class TileOffsets {
public:
    constexpr TileOffsets() = default;
    constexpr TileOffsets(std::initializer_list<Coords> list) : count(list.size()) {
        std::copy(list.begin(), list.end(), offsets.begin());
    }

    constexpr const Coords* begin() const { return offsets.data(); }
    constexpr const Coords* end() const { return offsets.data() + count; }
    constexpr std::size_t size() const { return count; }
    constexpr Coords operator[](std::size_t index) const { return offsets.at(index); }

private:
    static constexpr std::size_t MOST_TILES = 2;

    std::array<Coords, MOST_TILES> offsets{};
    std::size_t count = 0;
};

/// One orientation of a piece. The orientations of one piece make a group.
struct PieceShape {
    int shapeID = 0;
    int groupID = 0;
    TileOffsets coordsList;

    constexpr bool CanRotate() const { return coordsList.size() > 1; }
    /// The largest row and the largest column among the offsets.
    constexpr Coords Extent() const {
        Coords extent;
        for (const Coords offset : coordsList) {
            extent = {std::max(extent.row, offset.row), std::max(extent.col, offset.col)};
        }
        return extent;
    }
};

/// The tray holds one piece at a time.
inline constexpr int TRAY_SLOT = 0;

/// A piece as it waits in the tray. A tile of power p shows 2 to the p.
struct Piece {
    int shapeID = SINGLE_SHAPE_ID;
    /// In tile order.
    std::vector<int> powers;

    bool operator==(const Piece&) const = default;
};

}  // namespace TileMerge
