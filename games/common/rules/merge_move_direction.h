#pragma once

/// The way that a merging tile travels along one straight piece of its trail.
enum class MergeMoveDirection {
    /// The two ends share neither a row nor a column.
    NONE = 0,
    /// Towards larger row numbers.
    MOVE_UP = 1,
    MOVE_DOWN = 2,
    /// Towards smaller column numbers.
    MOVE_LEFT = 3,
    MOVE_RIGHT = 4,
};
