#pragma once

#include <vector>

#include "engine/motion/routine.h"
#include "engine/motion/tween.h"
#include "engine/ui/particles.h"
#include "engine/ui/touch_area.h"
#include "games/watersort/rules/pour_rules.h"
#include "games/watersort/views/water_sc.h"

namespace GameWaterSort {

/// What a bottle needs from the game that it stands in.
class BottleOwner {
public:
    virtual ~BottleOwner() = default;

    virtual int GetPlayingLevel() const = 0;
    virtual void OnTouchBottle(TubeSc& bottle) = 0;
    /// The bottle has just become complete.
    virtual void OnFillingComplete(TubeSc& bottle) = 0;
    /// The last of the pours into some bottle has landed.
    virtual void OnBallMoveComplete() = 0;
    /// A bottle is back from its pour.
    virtual void ShowNextGuide() = 0;
};

/// One bottle, with its water and both ends of a pour. It may be filled by several bottles at once,
/// but never pours twice at once, and never pours and is filled at the same time.
class TubeSc : public Button {
public:
    static constexpr int ALL_COLOR = BottleState::ALL_COLOR;

    explicit TubeSc(Handle<BottleOwner> owner);

    /// `waters` holds the level's entries for this bottle, and `c` is the level's capacity.
    void InitBottle(int index, int c, int theme, const std::vector<int>& waters, int totalBottle);
    void InitBottle(int index, int height, int theme, int totalBottle) {
        InitBottle(index, height, theme, {}, totalBottle);
    }

    // State. Units count as soon as a pour has reserved room for them.

    BottleState State() const;
    /// Null in an empty bottle.
    WaterSc* GetTopWater() const;
    int GetWaterHeight() const { return State().Height(); }
    int GetEmptyHeight() const { return WaterConfig::MAX_HEIGHT - GetWaterHeight(); }
    int GetTopColor() const { return State().TopColor(); }
    bool IsBottleEmpty() const { return State().IsEmpty(); }
    bool IsBottleFull() const { return State().IsFull(); }
    bool IsBottleComplete() const { return State().IsComplete(); }
    bool IsFilling() const { return State().filling; }
    bool IsPouring() const { return State().pouring; }
    bool CanBeSourceTube() const { return State().CanBeSource(); }
    bool IsColorAccepted(int color) const { return State().Accepts(color); }

    // Place and selection

    int GetBottleIndex() const { return bottleIndex; }
    void SetTotalBottles(int total) { totalTubes = total; }
    /// Its place in the layout, for the shape now in use.
    Vec2 Home() const;
    bool IsSelected() const { return selected; }
    /// These two stop the bottle where it is; the owner lifts and lowers it.
    void OnSelected();
    void OnUnSelected(bool playSound);
    void SetTouchEnable(bool enable) { SetTouchable(enable); }

    // Pouring

    /// Reserves the room at once, and then plays the whole pour.
    void Pouring2Tube(TubeSc& targetTube, int height, PouringDirection direction);
    void UndoFilling(int height);
    void UndoPouring(int height, int color);
    void RefreshCompleteState();

    // Look

    void UpdateBottleTheme();
    void UpdateDayNightMode(bool animation);

    // For the bottle's own segments

    void ShowFillingLine(Rgba color);
    void HideFillingLine() { fillingLine->SetActive(false); }
    void OnPouringComplete(WaterSc& water);
    void OnFillingComplete();

private:
    void OnClickBottle() { gameController->OnTouchBottle(*this); }

    /// From the top down, which is also their drawing order.
    std::vector<Handle<WaterSc>> Waters() const { return waterLayer->Children<WaterSc>(); }
    WaterSc& AddWater(int color, int height);
    WaterSc& PrepareTopWater(int color);

    Routine StartPouring(Handle<TubeSc> targetTube, int height, PouringDirection direction);
    void DoFilling(TubeSc& pouringTube, float during) const { GetTopWater()->DoFilling(pouringTube, during); }
    Routine BackToPosAfterPouring();
    void ChangePivotPos(Vec2 newPivot);
    /// Turns the bottle while its water stays level.
    Tween Tilt(float degrees, float seconds);
    void ShowSpill(PouringDirection direction);
    void ShowDregs(float during);
    void ShowCompleteEffect();

    Handle<BottleOwner> gameController;
    Handle<Image> bottleShadow;
    /// Frosted, so that a bottle stands out from whatever it is carried over.
    Handle<Image> backWall;
    /// Level with the lip. It feeds the stream of a bottle that runs empty, whose last segment sinks
    /// out of sight well before the pour ends.
    Handle<Node> dregs;
    Handle<Image> fillingLine;
    Handle<Image> waterLayer;
    Handle<Image> bottleHighlight;
    Handle<Image> bottle;
    /// The water that runs over the lip, and joins the bottle's own to the target's stream.
    Handle<Image> spill;
    Handle<Image> cap;
    Handle<Particles> completeParticleDark;
    Handle<Particles> completeParticleWhite;

    int capacity = WaterConfig::MAX_HEIGHT;
    int bottleIndex = 0;
    int bottleThemeId = 1;
    int totalTubes = 0;
    bool selected = false;
    bool isMoving = false;
};

}  // namespace GameWaterSort
