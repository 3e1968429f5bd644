#pragma once

#include <array>

#include "engine/motion/tween.h"
#include "engine/ui/image.h"
#include "games/common/rules/merge_move_direction.h"

/// What tells one game's merge trails from another's.
struct MergeTrailStyle {
    static constexpr std::size_t STRIP_COUNT = 5;
    using PerStrip = std::array<float, STRIP_COUNT>;

    Vec2 (*cellPosition)(int row, int col);
    Rgba (*colorOf)(int number);

    /// The strips lie side by side, and together are as wide as the base block.
    float stripWidth;
    /// A trail over `size` cells is `(size - 1) * cellStep + overhang` long.
    float cellStep;
    float overhang;
    /// Added to that length, which frays the trail's end.
    PerStrip extraLengths;

    float shrunkLength;
    PerStrip shrinkSeconds;
    Ease shrinkEase = Ease::OUT_QUAD;
    /// How long the merge waits for the trail.
    float seconds;
};

/// The streak that a merging tile leaves: five strips that reach back from a cell to where the
/// tile was, and shrink into a base block on that cell. It removes itself.
class MergeTrail : public Node {
public:
    /// Puts the trail on the cell at which a run of `size` cells in the direction `dir` ends.
    void InitTailAnimation(int row, int col, int size, int number, MergeMoveDirection dir);
    /// Shrinks the trail after `delay`. Returns the time from now at which the merge may go on.
    float StartAnimation(float delay) { return Run(Shrink(delay), delay); }
    void AnimationDone() { Destroy(); }

protected:
    explicit MergeTrail(const MergeTrailStyle& style);

    Tween Shrink(float delay);
    /// Plays `plan` and then removes the trail; returns what `StartAnimation` does.
    float Run(const Tween& plan, float delay);

    Handle<Image> baseBlock;
    std::array<Handle<Image>, MergeTrailStyle::STRIP_COUNT> strips;

private:
    MergeTrailStyle style;
    Handle<Node> tailLayer;
};
