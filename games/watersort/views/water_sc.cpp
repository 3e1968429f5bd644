#include "games/watersort/views/water_sc.h"

#include <algorithm>

#include "engine/motion/tweens.h"
#include "games/watersort/views/tube_sc.h"

namespace GameWaterSort {
namespace {

// The wave travels one wavelength, so that its restart cannot be seen.
constexpr Vec2 WAVE_FROM{-57.5F, 7.5F};
constexpr Vec2 WAVE_TO{63, 7.5F};
constexpr float WAVE_SECONDS = 0.36F;
/// The surface makes room for the wave that appears on it.
constexpr Vec2 WAVE_DIP{0, 10};
constexpr float LYING_FLAT = 90;

}  // namespace

WaterSc::WaterSc(TubeSc& parentTube)
    : Image({.name = "Water", .anchor = Anchor::BOTTOM, .pivot = Anchor::TOP}),
      parentTube(parentTube),
      waveImage(Add<Image>({.name = "waveImage", .anchor = Anchor::TOP}, "Images/game_water/wave")) {
    waveImage->SetActive(false);
}

void WaterSc::InitWater(int position, int color, int units, int theme) {
    posInBottle = position;
    colorType = color;
    height = units;
    SetColor(WaterThemeConfig::GetWaterColor(theme, color));
    waveImage->SetColor(Color());
    UpdateTheme(theme);
}

void WaterSc::UpdateTheme(int theme) {
    bottleThemeID = theme;
    SetHeight(height);
}

void WaterSc::SetHeight(int units) {
    height = units;
    SetSize(SizeAt(units));
    SetAnchoredPosition(SurfaceAt(units));
}

Vec2 WaterSc::SurfaceAt(int units) const {
    return {
        0, WaterConfig::GetBottleConfig(bottleThemeID).waterHeight * static_cast<float>(posInBottle + units)};
}

Vec2 WaterSc::SizeAt(int units) const {
    // The lowest segment reaches below the floor, to fill the corner of a tilted bottle.
    const int shown = posInBottle == 0 ? units + 1 : units;
    return {WaterConfig::WATER_WIDTH,
            WaterConfig::GetBottleConfig(bottleThemeID).waterHeight * static_cast<float>(shown)};
}

int WaterSc::GetTargetHeight() const {
    int units = height;
    for (const Reservation& reservation : pouringSourceTubes) {
        units += reservation.units;
    }
    return units;
}

void WaterSc::KillTweens() const {
    Tweens::Kill(*this);
}

void WaterSc::DoPouring(int pouringHeight, float pouringDuring, PouringDirection direction) {
    pouring = true;
    const int left = height - pouringHeight;
    if (posInBottle == 0 && left == 0) {
        RunEmpty(pouringHeight, pouringDuring, direction);
    } else {
        Tweens::MoveAnchored(*this, SurfaceAt(left), pouringDuring).Eased(Ease::IN_SINE).Id(*this).Play();
    }
    // The target's end is a tween of the very same length, made just after this one. So this one
    // always comes first, and the win test finds a drained source empty.
    Tweens::Sequence(*this).InsertCallback(pouringDuring, [this, left] { OnPouringComplete(left); }).Play();
}

void WaterSc::RunEmpty(int units, float during, PouringDirection direction) {
    const auto tiltAt = [&](int held) {
        return std::abs(WaterConfig::GetStartPouringAngle(bottleThemeID, held, direction));
    };
    const float degreesToLastUnit = std::abs(tiltAt(units) - tiltAt(1));
    const float degreesToFlat = std::abs(tiltAt(1) - LYING_FLAT);
    const float sinking = during * degreesToLastUnit / (degreesToLastUnit + degreesToFlat);

    // The bottle lies almost flat by the last unit, so sideways in the bottle is down on the screen.
    const float shift = WaterConfig::GetBottleConfig(bottleThemeID).bottomShiftX;
    const Vec2 drained = SurfaceAt(1) + Vec2{direction == PouringDirection::FROM_LEFT ? shift : -shift, 0};
    Tweens::MoveAnchored(*this, SurfaceAt(1), sinking)
        .Append(Tweens::MoveAnchored(*this, drained, during - sinking))
        .Eased(Ease::LINEAR)
        .Id(*this)
        .Play();
}

void WaterSc::OnPouringComplete(int heightLeft) {
    KillTweens();
    SetHeight(heightLeft);
    pouring = false;
    parentTube->OnPouringComplete(*this);
}

void WaterSc::AppendFillingTube(TubeSc& tube, int h) {
    if (!IsFilling()) fillingAnimationHeight = height;
    pouringSourceTubes.push_back({tube, h});
}

std::vector<WaterSc::Reservation>::iterator WaterSc::ReservationOf(const Handle<TubeSc>& source) {
    const auto reservation = std::ranges::find(pouringSourceTubes, source, &Reservation::source);
    Require(reservation != pouringSourceTubes.end(), "a bottle poured without a reservation");
    return reservation;
}

void WaterSc::DoFilling(TubeSc& pouringTube, float during) {
    parentTube->ShowFillingLine(Color());
    KillTweens();
    Reservation& reservation = *ReservationOf(pouringTube);
    reservation.flowing = true;
    fillingAnimationHeight += reservation.units;

    SetAnchoredPosition(AnchoredPosition() - WAVE_DIP);
    if (!waveImage->IsActive()) StartWave();
    Tweens::MoveAnchored(*this, SurfaceAt(fillingAnimationHeight), during)
        .Join(Tweens::Resize(*this, SizeAt(fillingAnimationHeight), during))
        .Eased(Ease::LINEAR)
        .Id(*this)
        .Play();
    Tweens::Sequence(*this)
        .InsertCallback(during, [this, source = Handle<TubeSc>(pouringTube)] { OnFillingComplete(source); })
        .Play();
}

void WaterSc::StartWave() {
    waveImage->SetActive(true);
    waveImage->SetAnchoredPosition(WAVE_FROM);
    Tweens::MoveAnchored(*waveImage, WAVE_TO, WAVE_SECONDS).Eased(Ease::LINEAR).Loop().Play();
}

void WaterSc::OnFillingComplete(const Handle<TubeSc>& pouringTube) {
    const auto landed = ReservationOf(pouringTube);
    height += landed->units;
    pouringSourceTubes.erase(landed);

    if (std::ranges::none_of(pouringSourceTubes, &Reservation::flowing)) {
        Tweens::KillOwnedBy(*waveImage);
        waveImage->SetActive(false);
        parentTube->HideFillingLine();
        // The shape, and with it the height of a unit, may have changed during the pour.
        SetHeight(height);
    }
    if (!IsFilling()) parentTube->OnFillingComplete();
}

}  // namespace GameWaterSort
