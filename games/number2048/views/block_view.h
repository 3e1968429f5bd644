#pragma once

#include <algorithm>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "games/number2048/rules/block_label.h"
#include "games/number2048/rules/number_board.h"
#include "shell/ui/widgets/shine.h"

/// The look and the state of one block of either number game. On a board it is named after its
/// cell: "6_2".
class BlockView : public Node {
public:
    /// The row or column of a block that has none.
    static constexpr int NOWHERE = -1;

    void InitBlock(int power, int col, int row, BlockStatus status);
    /// Brings the colour, the star and the shine up to date with the power.
    virtual void UpdateBlock();
    void UpdateNumberLabel();
    /// Takes on a higher power, with the game's own animation.
    virtual void UpgradeNumber(int targetPower) = 0;

    int GetPower() const { return powerOf2; }
    Rgba GetColor() const { return look.colorOf(powerOf2); }
    Coords GetCoords() const { return cell; }
    int GetRow() const { return cell.row; }
    int GetCol() const { return cell.col; }
    void SetCoords(Coords coords);
    void SetRow(int row) { SetCoords({row, cell.col}); }
    void SetCol(int col) { SetCoords({cell.row, col}); }
    BlockStatus GetStatus() const { return blockStatus; }
    void SetStatus(BlockStatus status) { blockStatus = status; }

    CombinePriority GetPriority() const { return priority; }
    /// Only raises it.
    void SetPriority(CombinePriority value) { priority = std::max(priority, value); }
    void ResetPriority() { priority = CombinePriority::STABLE; }
    /// A marked block starts no merge.
    bool GetMergeMark() const { return mergeMark; }
    void SetMergeMark(bool mark) { mergeMark = mark; }
    /// The block as the rules see it.
    BoardBlock State() const { return {cell, powerOf2, priority}; }

    /// Settles the block in the cell that it was sent to.
    virtual void OnDropComplete() { blockStatus = BlockStatus::ON_BOARD; }
    virtual void ShowDropDoneEffect();
    void ShowGlow();
    /// One sweep of light across the face.
    void ShowMergedLight();
    /// A sweep now and then, for ever, from `delay` seconds on.
    virtual void ShowRepeatLight(float delay);
    /// "×" and the count, below the block.
    void ShowCount(int count);
    /// Flashes white for a second, and is then gone.
    void ShineAndCrush();
    void RemoveSelf() { Destroy(); }

protected:
    struct Look {
        float faceSize;
        Rgba (*colorOf)(int power);
        BlockLabel (*labelOf)(int power);
    };

    BlockView(std::string name, const Look& look);

    /// Blocks from 1024 up wear a star, and shine.
    bool IsStarred() const;

    int powerOf2 = -1;
    Handle<Graphic> bgImage;
    Handle<Node> star;
    Handle<Label> numberText;

private:
    Look look;
    Handle<Image> bgGlow;
    Handle<Image> bottomGlow;
    Handle<Image> highlightImage;
    Handle<Shine> shine;
    /// The two strips of the shine.
    Handle<Node> light1;
    Handle<Node> light2;

    Coords cell{NOWHERE, NOWHERE};
    BlockStatus blockStatus = BlockStatus::ON_BOARD;
    CombinePriority priority = CombinePriority::STABLE;
    bool mergeMark = false;
};
