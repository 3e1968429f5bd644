#pragma once

#include <functional>

#include "engine/ui/touch_area.h"

/// Turns the pointer over a board into columns. Its own origin is the board's centre line.
class ColumnTouch : public TouchArea {
public:
    struct Handlers {
        /// The pointer is over this column. It is told again before a release.
        std::function<void(int col)> onChangeCol;
        std::function<void(int col)> onRelease;
    };

    ColumnTouch(const Placement& placement, Handlers handlers)
        : TouchArea(placement), handlers(std::move(handlers)) {}

    virtual int GetTouchCol(float posX) const = 0;

private:
    void OnPointerDown(Vec2 position) override { handlers.onChangeCol(ColUnder(position)); }
    void OnPointerMove(Vec2 position) override { handlers.onChangeCol(ColUnder(position)); }
    void OnPointerUp(Vec2 position) override;
    int ColUnder(Vec2 worldPos) const { return GetTouchCol(WorldToLocal(worldPos).x); }

    Handlers handlers;
};

/// Vadiv 2048's: beside the board there is no column.
class TouchListenerShoot final : public ColumnTouch {
public:
    static constexpr int NO_COLUMN = -1;

    using ColumnTouch::ColumnTouch;
    int GetTouchCol(float posX) const override;
};

/// Drop 2048's: beside the board it takes the nearest column.
class TouchListener2048 final : public ColumnTouch {
public:
    using ColumnTouch::ColumnTouch;
    int GetTouchCol(float posX) const override;
};
