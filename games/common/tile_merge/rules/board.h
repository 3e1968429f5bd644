#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "games/common/tile_merge/rules/piece_shape.h"

namespace TileMerge {

/// A tile that goes up to this power explodes, so none ever stays on the board.
inline constexpr int EXPLODING_POWER = 11;

/// What sets one game's board and pieces apart from another's.
struct Geometry {
    /// In the order of every scan over the board.
    std::span<const Coords> cells;
    /// From a cell to its neighbours, in the order of every search.
    std::span<const Coords> neighbourSteps;
    /// From an explosion to the other cells that it clears.
    std::span<const Coords> blastSteps;
    /// In the board's own space.
    Vec2 (*cellCentre)(Coords cell);
    std::vector<PieceShape> shapes;

    bool Contains(Coords cell) const;
    /// Null for an id that no piece has.
    const PieceShape* FindShape(int shapeID) const;
    /// `centre`, then the cells of the board that explode with it.
    std::vector<Coords> BlastCells(Coords centre) const;
};

struct Tile {
    Coords cell;
    int power = 0;

    bool operator==(const Tile&) const = default;
};

/// A position: the tiles that stand on a geometry, which must outlive it.
class Board {
public:
    Board(const Geometry& geometry, std::vector<Tile> tiles) : geometry(&geometry), tiles(std::move(tiles)) {}

    const std::vector<Tile>& Tiles() const { return tiles; }
    /// Nothing for a cell without a tile.
    std::optional<int> PowerAt(Coords cell) const;
    /// On the board, and without a tile.
    bool IsAvailable(Coords cell) const { return !PowerAt(cell) && geometry->Contains(cell); }
    bool HasEmptyGridAround(Coords cell) const;
    /// 0 on an empty board.
    int GetMaxNumberOnBoard() const;

    /// The cells, in tile order, that a piece covers with its tile 0 on `anchor`; none unless all are
    /// available.
    std::vector<Coords> CellsCovered(const PieceShape& shape, Coords anchor) const;
    /// Whether this very orientation fits somewhere.
    bool HasSolutionForShape(const PieceShape& shape) const;
    /// Whether the piece fits somewhere, as it is or turned.
    bool HasSolutionForGroup(int groupID) const;

    struct Member {
        Coords cell;
        /// From the neighbour through which the search found this tile, back to the root.
        std::vector<Coords> mergeRoute;
    };
    using Group = std::vector<Member>;
    /// The tile on `root`, then the equal tiles connected to it, breadth first.
    Group GetSameNumberFrom(Coords root) const;

private:
    const Geometry* geometry;
    std::vector<Tile> tiles;
};

/// By row, then by column: -1, 0 or 1.
int CompareCoords(Coords p1, Coords p2);
/// Whether two lists hold the same cells, in any order.
bool IsSameList(std::vector<Coords> a, std::vector<Coords> b);
/// The name of a cell's node and of the tile on it: "3_6".
std::string GetGridName(Coords cell);

}  // namespace TileMerge
