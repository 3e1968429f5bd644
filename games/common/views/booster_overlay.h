#pragma once

#include <functional>
#include <string>

#include "engine/ui/label.h"
#include "engine/ui/touch_area.h"

/// What covers a game while a booster waits for its tap: all but the board is dimmed, a card above
/// the board says what to do, and a button below it cancels. It starts hidden.
///
/// A game's touch listener derives from it and turns the pointer into a cell.
class BoosterOverlay : public TouchArea {
public:
    struct Layout {
        /// The lowest and highest world y of the board.
        float boardBottom;
        float boardTop;
        /// Where the first of the two blocks of the swap hint starts; the second starts opposite.
        Vec2 swapHintStart;
        /// From a struck block to the hammer's grip.
        Vec2 strikeOffset;
    };

    BoosterOverlay(const Layout& layout, Button::Handler onCancel);

    /// Fades in with its texts. Start one of the hints after it.
    void Open(const std::string& title, const std::string& description);
    /// Stops the hints, and is gone at once.
    void Close();

    void StartKnockAnimation();
    void StopKnockAnimation();
    void StartSwapAnimation();
    void StopSwapAnimation();

    /// Swings the hammer onto a world position and then calls `onHit`. Meanwhile the cancel button
    /// is off, and a listener must ignore taps.
    void Strike(Vec2 worldPos, std::function<void()> onHit);
    bool IsStriking() const { return goodsHammer4Knock->IsActive(); }

private:
    void AddCard(float y);

    Layout layout;
    Handle<Label> goodsTitle;
    Handle<Label> goodsDesc;
    Handle<Node> goodsHammerLayer;
    Handle<Node> goodsHammer;
    Handle<Node> goodsSwapLayer;
    Handle<Node> goodsHammer4Knock;
    Handle<Button> cancelButton;
};
