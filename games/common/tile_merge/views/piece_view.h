#pragma once

#include <string>
#include <vector>

#include "engine/motion/tween.h"
#include "games/common/tile_merge/views/tile_view.h"
#include "games/common/tile_merge/views/tray_player.h"

namespace TileMerge {

/// The piece in the tray: one tile, or two that a tap turns.
class PieceView : public Node {
public:
    /// How far above the finger a held piece floats, so that the hand does not hide it.
    static constexpr float LIFT = 350;

    /// Builds the tiles; `powerList` has one power for each.
    void InitShapeInfo(int sid, std::vector<int> powerList, int posIndex);
    /// Draws each tile's power from `availableNumbers` on its own.
    void InitShapeRandomNumber(int sid, const std::vector<int>& availableNumbers, int posIndex);

    const PieceShape& GetShapeInfo() const { return shapeInfo; }
    int ShapePositionIndex() const { return slot; }
    /// Its entry in the stored tray.
    std::string GetShapeInfoAsString() const;

    Node& GetBlockLayer() const { return *blockLayer; }
    /// In tile order.
    std::vector<Handle<TileView>> GetBlocks() const { return blockLayer->Children<TileView>(); }
    std::vector<Coords> GetCoordList() const {
        return {shapeInfo.coordsList.begin(), shapeInfo.coordsList.end()};
    }
    /// Null when no tile has that offset.
    TileView* GetBlockByCoords(Coords coords) const;
    Vec2 GetBlockPosInShape(Coords coords) const { return BlockPos(coords, style.defaultScale); }
    Vec2 GetBlockPosOfSelected(Coords coords) const { return BlockPos(coords, style.selectedScale); }
    /// Where a touch takes the piece, in world units.
    Rect GetBounds() const;

    /// Rises into its slot from below.
    void SlideIn();
    /// Floats up over a point of the tray's space. Moves made meanwhile add to the lift.
    void OnSelectShape(Vec2 touchLocalPos);
    void BackToPos();
    bool IsSelected() const { return selected; }
    /// Stops the lift and the way back.
    void StopAllTweens();

    /// A piece that fits nowhere is disabled, and dark.
    void SetEnable(bool enable);
    bool IsEnabled() const { return isEnabled; }

    virtual bool CanRotate() const { return shapeInfo.CanRotate(); }
    bool IsRotating() const { return isRotating; }
    /// Turns one step clockwise, then tells the controller.
    void DoShapeRotate();
    void HideRotate() { rotateIcon->SetScale(0); }

    void ShowKnockEffect();

protected:
    struct Style {
        /// From one column and one row of offsets to the next, at scale 1.
        Vec2 offsetStep;
        float defaultScale;
        float selectedScale;
        /// Clockwise, for one tap.
        float turnDegrees;
        float hintSize;
    };

    PieceView(const Placement& placement, Handle<ITrayPlayer> gameController, const Style& style);

    virtual PieceShape LookUpShape(int sid) const = 0;
    /// The orientation that a tap leads to.
    virtual PieceShape NextShape() const = 0;
    virtual TileView& AddBlock(Node& layer) = 0;
    /// The tiles have been built.
    virtual void OnBuilt() {}
    virtual TweenId SelectTweenId() const { return *blockLayer; }
    virtual TweenId UnselectTweenId() const { return *blockLayer; }

private:
    Vec2 BlockPos(Coords coords, float scale) const;
    /// Moves and scales the tiles to their places at `scale`.
    void SpreadBlocks(float scale, const TweenId& id);
    void PlaceBlocks();
    void ShowRotateHint() { rotateIcon->SetScale(shapeInfo.CanRotate() ? 1 : 0); }
    void OnRotateComplete();

    Handle<ITrayPlayer> gameController;
    Style style;
    PieceShape shapeInfo;
    std::vector<int> numbersInShape;
    int slot = TRAY_SLOT;
    bool selected = false;
    bool isEnabled = true;
    bool isRotating = false;

    Handle<Node> rotateIcon;
    Handle<Node> blockLayer;
};

}  // namespace TileMerge
