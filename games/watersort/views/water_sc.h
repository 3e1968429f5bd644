#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "games/watersort/rules/water_config.h"

namespace GameWaterSort {

class TubeSc;

/// One segment of a bottle's water: a run of one colour. It hangs from its surface, and turns about
/// the point where that crosses the bottle's axis.
class WaterSc : public Image {
public:
    explicit WaterSc(TubeSc& parentTube);

    /// `position` is the number of units below the segment.
    void InitWater(int position, int color, int units, int theme);
    void UpdateTheme(int theme);
    /// Changes the units at once.
    void SetHeight(int units);

    int GetIndex() const { return posInBottle; }
    int GetColorType() const { return colorType; }
    int GetHeight() const { return height; }
    /// With the units that pours on their way have reserved.
    int GetTargetHeight() const;
    bool IsPouring() const { return pouring; }
    bool IsFilling() const { return !pouringSourceTubes.empty(); }
    void KillTweens() const;

    /// Lets the surface fall, and then reports to the bottle.
    void DoPouring(int pouringHeight, float pouringDuring, PouringDirection direction);

    /// Reserves room for `h` units from `tube`.
    void AppendFillingTube(TubeSc& tube, int h);
    /// Lets the surface rise by a reservation. Reports to the bottle once the last one has landed.
    void DoFilling(TubeSc& pouringTube, float during);

private:
    struct Reservation {
        Handle<TubeSc> source;
        int units;
        bool flowing = false;
    };

    void OnPouringComplete(int heightLeft);
    void OnFillingComplete(const Handle<TubeSc>& pouringTube);
    void RunEmpty(int units, float during, PouringDirection direction);
    void StartWave();

    std::vector<Reservation>::iterator ReservationOf(const Handle<TubeSc>& source);
    Vec2 SurfaceAt(int units) const;
    Vec2 SizeAt(int units) const;

    Handle<TubeSc> parentTube;
    Handle<Image> waveImage;
    int posInBottle = 0;
    int colorType = 1;
    int height = 0;
    int bottleThemeID = 1;
    bool pouring = false;
    std::vector<Reservation> pouringSourceTubes;
    /// The units that the rising surface is heading for.
    int fillingAnimationHeight = 0;
};

}  // namespace GameWaterSort
