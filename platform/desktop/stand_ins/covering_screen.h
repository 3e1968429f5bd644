#pragma once

#include <functional>
#include <string>

#include "engine/ui/touch_area.h"

/// Runs `open` at the start of the next frame, with the app covered. One thing covers the app at a
/// time: if something else does by then, `refuse` runs instead.
void CoverApp(std::function<void()> open, std::function<void()> refuse);
/// Lets the app go on at the start of the next frame, and then runs `after`.
void UncoverApp(std::function<void()> after);

/// An opaque screen over the covered app. The back key closes it. Tweens and routines stand still
/// while it shows, so whatever moves on it moves in `OnUpdate`.
class CoveringScreen : public Blocker {
public:
    /// `onClosed` runs when the screen has gone and the app has been uncovered.
    CoveringScreen(const std::string& name, std::function<void()> onClosed);

protected:
    void OnUpdate() override;
    void OnClickClose() { CloseWith(onClosed); }
    /// Closes with another outcome than the usual one.
    void CloseWith(std::function<void()> outcome);

private:
    std::function<void()> onClosed;
};
