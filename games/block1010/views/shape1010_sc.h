#pragma once

#include <vector>

#include "engine/motion/routine.h"
#include "engine/motion/tween.h"
#include "games/block1010/rules/shape_table.h"
#include "games/block1010/views/block1010_sc.h"

class Game1010Controller;

/// A shape made of blocks: on offer in the tray, or on show in a dialog.
class Shape1010Sc : public Node {
public:
    /// The blocks' scale at rest and while dragged, and the seconds from one to the other.
    static constexpr float DEFAULT_SCALE = 0.6F;
    static constexpr float SELECTED_SCALE = 0.85F;
    static constexpr float SCALE_DURING = 0.1F;
    /// A dragged shape floats this far above the finger, so that the finger does not hide it.
    static constexpr float LIFT = 350;
    /// All shapes share these, so stopping one shape's lift or return stops them all.
    static constexpr int SELECT_TWEEN_ID = 1;
    static constexpr int UNSELECT_TWEEN_ID = 2;

    explicit Shape1010Sc(const Placement& placement);

    /// Builds the blocks; once for each view.
    void InitShapeInfo(int sid, int color, int posIndex);

    const Shape1010Info& GetShapeInfo() const { return shapeInfo; }
    int ShapePositionIndex() const { return shapePositionIndex; }
    int ShapeColor() const { return shapeColor; }
    /// Holds the blocks in the order of the shape's cells, the anchor first.
    Node& GetBlockLayer() const { return *blockLayer; }
    std::vector<Coords> GetCoordList() const;
    /// The touch square, in world units.
    Rect GetBounds() const;
    Vec2 GetBlockPosInShape(Coords coords) const { return GetBlockPosOfSelected(coords) * DEFAULT_SCALE; }
    Vec2 GetBlockPosOfSelected(Coords coords) const;

    // Dragging

    bool IsSelected() const { return isSelected; }
    /// Lifts the shape above a touch, which is given in the parent's space.
    void OnSelectShape(Vec2 touchLocalPos);
    void BackToPos();
    void StopAllTweens();

    // Turning

    bool CanRotate() const { return shapeInfo.rotatable; }
    bool IsRotating() const { return isRotating; }
    /// Turns clockwise, and then has the controller put the turned shape in this one's place.
    void DoShapeRotate();
    void HideRotate() { rotateIcon->SetScale(0); }

    // Fitting nowhere, and the hammer

    bool IsEnabled() const { return isEnabled; }
    /// Dims a shape that is not enabled. Its hammer button changes only while a hammer is left.
    void SetEnable(bool enable, bool showHammer);
    void HideHammer() { hammer->SetScale(0); }
    /// Hides the hammer button once the game has no hammer left.
    void UpdateHammer();
    void ShowKnockEffect();

private:
    void OnClickHammer();
    void OnRotated();
    Tween PlanReturn(float seconds);
    Routine HideKnockEffect(float delay);

    /// Empty in a scene without the block puzzle.
    Handle<Game1010Controller> gameController;
    Handle<Node> rotateIcon;
    Handle<Node> blockLayer;
    Handle<Node> knockEffect;
    Handle<Node> hammer;

    Shape1010Info shapeInfo;
    int shapePositionIndex = 0;
    int shapeColor = 0;
    float middleRow = 0;
    float middleCol = 0;
    bool isSelected = false;
    bool isEnabled = true;
    bool isRotating = false;
};

/// A shape to look at, in the middle of `parent`.
Shape1010Sc& AddShapePreview(Node& parent, int shapeId, int color, float scale);
