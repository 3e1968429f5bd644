#pragma once

#include <optional>
#include <vector>

/// Packs rectangles into a square from its top edge down, each where it lies highest.
class Skyline {
public:
    struct Spot {
        int x;
        int y;
    };

    explicit Skyline(int side = 0);

    /// The top left corner of the room that is now taken; nothing when there is none.
    std::optional<Spot> Take(int width, int height);

private:
    int side;
    /// How far down each column is filled.
    std::vector<int> depths;
};
