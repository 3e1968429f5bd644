#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "games/common/tile_merge/rules/board.h"
#include "games/common/tile_merge/views/board_art.h"

namespace TileMerge {

/// The size of group that a tile needs to merge.
inline constexpr int FULL_GROUP = 3;
/// A tile that has just gone up makes do with one equal neighbour.
inline constexpr int CHAIN_GROUP = 2;

/// One numbered tile, on the board or in a tray piece.
class TileView : public Node {
public:
    /// Of the tiles that a turn has yet to examine, the one with the highest comes first.
    int mergePriority = 0;
    int mergeAmountNeed = FULL_GROUP;

    void InitBlock(int r, int c, int number);
    /// Its cell on the board, or its offset in its piece.
    Coords GetCoords() const { return tile.cell; }
    void SetCoords(Coords coords) { tile.cell = coords; }
    int GetPower() const { return tile.power; }
    const Tile& GetTile() const { return tile; }

    /// A crushed tile is left out of the saved board.
    bool IsCrushed() const { return crushed; }
    void SetCrushed() { crushed = true; }

    /// Goes up one power, with a pulse unless it is about to explode.
    virtual void UpgradeNumber();
    /// A tile whose piece fits nowhere is dark.
    void SetEnabled(bool enable);
    /// A tile casts a shadow while its piece is held.
    void SetSelected() { shadow->SetActive(true); }
    void SetNormal() { shadow->SetActive(false); }
    /// It has left its piece for the board.
    virtual void OnPlaced() { SetNormal(); }
    /// Forgets what the turn has noted on it.
    void OnTurnEnd();
    /// Stops the special tile's wheel.
    void KillTweens();

protected:
    struct Style {
        BoardArt art;
        Rgba (*colorOf)(int power);
        /// The tile of this power shows a picture in place of a colour.
        int specialPower;
        const char* specialImageName;
    };

    TileView(const Placement& placement, const Style& style);

    /// Makes the look follow the power.
    void UpdateDice();

    /// Holds all but the shadow.
    Handle<Node> blockContent;
    /// The coloured body.
    Handle<Image> blockImage;

private:
    Style style;
    Tile tile{{-1, -1}};
    bool crushed = false;

    Handle<Image> shadow;
    Handle<Image> specialImage;
    Handle<Image> colorWheel;
    Handle<Image> blockDarkImage;
    Handle<Label> numberText;
};

}  // namespace TileMerge
