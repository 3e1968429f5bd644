#pragma once

#include "engine/motion/routine.h"
#include "games/number2048/views/block_view.h"

class NumberGameData;

/// One block of a collection, and how many merges have ever made it.
class CollectionCell : public Node {
public:
    static constexpr Vec2 SIZE{440, 220};

    /// Fills the cell at the end of the frame.
    void SetPower(int p);

protected:
    explicit CollectionCell(NumberGameData& data);

    void SetBlock(BlockView& block);

private:
    Routine UpdateBlock();

    NumberGameData& data;
    Handle<BlockView> numberBlock;
    Handle<Label> countText;
    int power = 0;
};

class ShootCollection final : public CollectionCell {
public:
    ShootCollection();
};

class DropCollection final : public CollectionCell {
public:
    DropCollection();
};
