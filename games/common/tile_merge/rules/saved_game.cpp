/*
 * Turns stored integers back into tiles, a tray piece and unsettled cells, and writes tiles and
 * tray entries in the same order of numbers. Reading is all or nothing: the first impossible value
 * makes the whole result empty, and nothing is repaired or left out. Tiles are read first because
 * the unsettled cells are checked against them.
 */
#include "games/common/tile_merge/rules/saved_game.h"

#include <algorithm>

#include "shell/core/number_text.h"

namespace TileMerge {
namespace {

constexpr std::size_t NUMBERS_PER_TILE = 3;
/// An entry's slot and shape id.
constexpr std::size_t NUMBERS_BEFORE_POWERS = 2;

bool IsPossiblePower(int power) {
    return power >= 1 && power < EXPLODING_POWER;
}

std::optional<std::vector<Tile>> ParseTiles(const Geometry& geometry, const std::vector<int>& numbers) {
    // Whole triples only, which keeps the reads at +1 and +2 below in range. An empty list passes
    // and gives an empty board.
    if (numbers.size() % NUMBERS_PER_TILE != 0) return std::nullopt;
    std::vector<Tile> tiles;
    for (std::size_t at = 0; at < numbers.size(); at += NUMBERS_PER_TILE) {
        const Tile tile{{numbers[at], numbers[at + 1]}, numbers[at + 2]};
        // Board lookups stop at the first tile on a cell, so a second one there would stay hidden
        // from them.
        const bool taken = std::ranges::find(tiles, tile.cell, &Tile::cell) != tiles.end();
        if (taken || !geometry.Contains(tile.cell) || !IsPossiblePower(tile.power)) return std::nullopt;
        tiles.push_back(tile);
    }
    return tiles;
}

std::optional<Piece> ParsePiece(const Geometry& geometry, const std::vector<int>& entry) {
    // The size test must come first: it guarantees the slot, the shape id and at least one power
    // before they are read.
    if (entry.size() <= NUMBERS_BEFORE_POWERS || entry[0] != TRAY_SLOT) return std::nullopt;
    Piece piece{entry[1], {entry.begin() + NUMBERS_BEFORE_POWERS, entry.end()}};
    const PieceShape* shape = geometry.FindShape(piece.shapeID);
    if (!shape || shape->coordsList.size() != piece.powers.size()) return std::nullopt;
    if (!std::ranges::all_of(piece.powers, IsPossiblePower)) return std::nullopt;
    return piece;
}

}  // namespace

std::optional<SavedGame> ParseSavedGame(const Geometry& geometry, const std::vector<int>& boardInfo,
                                        const std::vector<std::vector<int>>& shapeInfo,
                                        const std::vector<Coords>& unsettledCells) {
    const std::optional<std::vector<Tile>> tiles = ParseTiles(geometry, boardInfo);
    if (!tiles || shapeInfo.size() > 1) return std::nullopt;
    for (auto cell = unsettledCells.begin(); cell != unsettledCells.end(); ++cell) {
        const bool holdsTile = std::ranges::find(*tiles, *cell, &Tile::cell) != tiles->end();
        // Searches the cells before this one; a hit there means that the cell is listed twice,
        // which is refused.
        if (!holdsTile || std::find(unsettledCells.begin(), cell, *cell) != cell) return std::nullopt;
    }
    std::optional<Piece> piece;
    if (!shapeInfo.empty()) {
        piece = ParsePiece(geometry, shapeInfo.front());
        // An empty tray is a valid state, but an entry that cannot be read rejects the whole game
        // and does not pass for an empty tray.
        if (!piece) return std::nullopt;
    }
    return SavedGame{*tiles, piece, unsettledCells};
}

std::vector<int> ToBoardInfo(const std::vector<Tile>& tiles) {
    std::vector<int> numbers;
    for (const Tile& tile : tiles) {
        numbers.insert(numbers.end(), {tile.cell.row, tile.cell.col, tile.power});
    }
    return numbers;
}

std::string ToShapeEntry(int slot, const Piece& piece) {
    // Slot, shape id, then powers in tile order, as ParsePiece expects them.
    return JoinInts({slot, piece.shapeID}) + ',' + JoinInts(piece.powers);
}

}  // namespace TileMerge
