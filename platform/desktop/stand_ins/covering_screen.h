#pragma once

#include <functional>
#include <string>

#include "engine/ui/touch_area.h"

/// Runs `open` at the start of the next frame, with the app covered. One thing covers the app at a
/// time: if something else does by then, `refuse` runs instead.
void CoverApp(std::function<void()> open, std::function<void()> refuse);
/// Lets the app go on at the start of the next frame. What `report` tells the app now is queued right
/// behind that, so the game takes no step and no tap before it knows the outcome.
void UncoverApp(const std::function<void()>& report);

/// An opaque screen over the covered app. The back key closes it. Tweens and routines stand still
/// while it shows, so whatever moves on it moves in `OnUpdate`.
class CoveringScreen : public Blocker {
public:
    /// `onClosed` is the report with which the app is uncovered.
    CoveringScreen(const std::string& name, std::function<void()> onClosed);

protected:
    void OnUpdate() override;
    void OnClickClose() { CloseWith(onClosed); }
    /// Closes with another outcome than the usual one.
    void CloseWith(const std::function<void()>& outcome);

private:
    std::function<void()> onClosed;
};
