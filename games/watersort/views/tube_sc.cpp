/*
 * Builds a bottle from layered images, fills it with water segments and answers for its state. The
 * segments are the only record of the contents: State is worked out afresh from the children of
 * waterLayer, and the queries, undo and layout of new water all rest on it. InitBottle has to run
 * before play, since it sets the index and capacity that Home needs. Taps go to the owner, which
 * decides what they mean.
 */
#include "games/watersort/views/tube_sc.h"

#include "engine/host/log.h"
#include "engine/motion/tweens.h"
#include "games/watersort/data/data_water_utils.h"
#include "games/watersort/rules/utils_water.h"
#include "games/watersort/views/day_night.h"
#include "shell/core/audio_manager.h"
#include "shell/ui/widgets/effects.h"

namespace GameWaterSort {
namespace {

constexpr Vec2 TUBE_SIZE{WaterConfig::TUBE_WIDTH, WaterConfig::TUBE_HEIGHT};
constexpr Vec2 GLASS_SIZE{180, 480};
constexpr Rgba GLASS_BY_NIGHT = Rgba::FromHex(0xDDDDDD);
constexpr Rgba WALL_BY_DAY = Rgba::FromHex(0xFAFDFF, 0.8F);
constexpr Rgba WALL_BY_NIGHT = Rgba::FromHex(0x151A4C, 0.8F);
constexpr float STREAM_WIDTH = 7;

constexpr float CAP_HEIGHT = 44;
/// How far the cap reaches beyond each lip, and how far above the lips its middle is.
constexpr Vec2 CAP_OVERHANG{17, 6};
constexpr float CAP_POP_SECONDS = 0.3F;

Particles& AddCompleteParticles(Node& tube, std::string name, std::vector<Rgba> colors) {
    constexpr float REACH = 220;
    ParticleStyle style = Effects::Sparkles(WHITE, REACH);
    style.colors = std::move(colors);
    style.burst = 26;
    style.seconds = 1.1F;
    auto& particles = tube.Add<Particles>({std::move(name), {0, 170}, {110, 120}}, std::move(style));
    particles.SetActive(false);
    return particles;
}

}  // namespace

// Children are drawn in the order in which they are added, so the stream runs behind the water and
// the glass lies over both. The dregs are added to backWall, which therefore has to be
// initialised, and so declared, before them.
TubeSc::TubeSc(Handle<BottleOwner> owner)
    : Button({.size = TUBE_SIZE}, [this] { OnClickBottle(); }),
      gameController(std::move(owner)),
      bottleShadow(Add<Image>({"bottleShadow", {}, GLASS_SIZE})),
      backWall(Add<Image>({"backWall"})),
      dregs(backWall->Add({"dregs"})),
      fillingLine(Add<Image>({.name = "fillingLine", .pivot = Anchor::BOTTOM})),
      waterLayer(Add<Image>({"waterLayer"}, "", TRANSPARENT_WHITE)),
      bottleHighlight(Add<Image>({"bottleHighlight", {}, GLASS_SIZE})),
      bottle(Add<Image>({"bottle", {}, GLASS_SIZE})),
      spill(Add<Image>({"spill"}, "Images/game_water/spill")),
      cap(Add<Image>({"cap"}, "Images/game_water/cap")),
      completeParticleDark(AddCompleteParticles(*this, "completeParticleDark", {Theme::COIN, WHITE})),
      completeParticleWhite(
          AddCompleteParticles(*this, "completeParticleWhite", {Theme::PRIZE, Theme::TOOL, Theme::ALERT})) {
    // The lift answers a tap; a dip as well would make the bottle jitter.
    SetDip(1);
    // The masks cut the dregs and the segments to the inside of the glass.
    backWall->SetMasking(true);
    waterLayer->SetMasking(true);
    fillingLine->SetActive(false);
    spill->SetActive(false);
    cap->SetActive(false);
}

void TubeSc::InitBottle(int index, int c, int theme, const std::vector<int>& waters, int totalBottle) {
    SetName("Bottle_" + std::to_string(index));
    bottleIndex = index;
    capacity = c;
    bottleThemeId = theme;
    totalTubes = totalBottle;
    // The shape has to be settled before the water, because AddWater passes bottleThemeId on to
    // each segment.
    UpdateBottleTheme();
    UpdateDayNightMode(false);
    // Each run is stacked on those before it, so the first one lies at the bottom.
    for (const WaterRun& run : RunsOf(waters)) {
        AddWater(run.color, run.height);
    }
}

BottleState TubeSc::State() const {
    BottleState state{.pouring = isMoving};
    for (const auto& water : Waters()) {
        // Waters() goes from the top down and the runs from the bottom up, hence the insertion at
        // the front. The target height includes units that are still on their way.
        state.runs.insert(state.runs.begin(), {water->GetColorType(), water->GetTargetHeight()});
        state.filling = state.filling || water->IsFilling();
    }
    return state;
}

WaterSc* TubeSc::GetTopWater() const {
    const auto waters = Waters();
    return waters.empty() ? nullptr : waters.front().Get();
}

// The position is read before the segment is added, as the new one would count itself: on 2 units
// it starts at 2. Sending it to the back also keeps Waters() in order from the top down, on which
// State and GetTopWater rely.
WaterSc& TubeSc::AddWater(int color, int height) {
    const int position = GetWaterHeight();
    auto& water = waterLayer->Add<WaterSc>(*this);
    water.InitWater(position, color, height, bottleThemeId);
    // In a tilted bottle the segments overlap, and the lower ones must cover those above.
    water.SendToBack();
    return water;
}

// Worked out on each call, so a new total from SetTotalBottles changes the result but does not
// move the bottle.
Vec2 TubeSc::Home() const {
    return UtilsWater::GetBottlePos(DataWaterUtils::GetBottleId(), capacity, bottleIndex, totalTubes);
}

void TubeSc::OnSelected() {
    AudioManager::Instance().PlayTubeClick();
    Tweens::KillOwnedBy(*this);
    selected = true;
}

void TubeSc::OnUnSelected(bool playSound) {
    if (playSound) AudioManager::Instance().PlayTubeClick();
    Tweens::KillOwnedBy(*this);
    selected = false;
}

void TubeSc::UndoFilling(int height) {
    WaterSc* top = GetTopWater();
    // An undo can take back only units of the top segment; if it holds fewer, the bottle is left
    // as it is.
    if (!top || top->GetHeight() < height) {
        LogDebug("undo bug, impossible ?");
        return;
    }
    top->SetHeight(top->GetHeight() - height);
    // A segment without units has to go, or it would still count as the top water and hide the
    // colour below.
    if (top->GetHeight() == 0) top->Destroy();
}

void TubeSc::UndoPouring(int height, int color) {
    WaterSc* top = GetTopWater();
    // Units of the same colour rejoin the top segment, so one colour does not end up split in two;
    // otherwise they form a new segment.
    if (top && top->GetColorType() == color) {
        top->SetHeight(top->GetHeight() + height);
    } else {
        AddWater(color, height);
    }
}

void TubeSc::RefreshCompleteState() {
    // This only takes the cap off. Putting it on is left to ShowCompleteEffect, so a bottle that
    // is still complete keeps its cap without a second show.
    if (!IsBottleComplete()) cap->SetActive(false);
}

void TubeSc::ShowCompleteEffect() {
    Effects::PopIn(*cap, CAP_POP_SECONDS);
    (DataWaterUtils::IsDarkMode() ? completeParticleDark : completeParticleWhite)->Restart();
    AudioManager::Instance().PlayBottleComplete();
}

void TubeSc::UpdateBottleTheme() {
    bottleThemeId = DataWaterUtils::GetBottleId();
    // Id 0 names no shape of its own; the one to show is then asked for by the playing level.
    if (bottleThemeId == 0) bottleThemeId = DataWaterUtils::GetRandBottle(gameController->GetPlayingLevel());
    const BottleConfig& shape = WaterConfig::GetBottleConfig(bottleThemeId);

    const std::string sprite = WaterThemeConfig::BottleSprite(bottleThemeId);
    bottle->SetSprite(sprite);
    bottleHighlight->SetSprite(sprite + "_inner");
    bottleShadow->SetSprite(sprite + "_outer");
    for (const auto& inside : {backWall, waterLayer}) {
        inside->SetSprite(sprite + "_mask");
        inside->SetSizeToSprite();
        inside->SetAnchoredPosition(shape.maskPos);
    }

    fillingLine->SetAnchoredPosition(shape.shuizhuPos);
    // The stream reaches from its lower end to the height at which the source's lip is held: for
    // shape 1, 400 + 209.4 = 609.4.
    fillingLine->SetSize({STREAM_WIDTH, WaterConfig::POURING_POS_Y - shape.shuizhuPos.y});
    // For shape 1 the lip is (0.456, 0.369) of the bottle's size from its centre, or about (73,
    // 199). With the overhang that makes (90, 205), so the cap is about 180 wide.
    const Vec2 capCorner = (shape.pivotPos - Anchor::CENTRE) * TUBE_SIZE + CAP_OVERHANG;
    cap->SetAnchoredPosition({0, capCorner.y});
    cap->SetSize({2 * capCorner.x, CAP_HEIGHT});

    // Water already in the bottle has to follow when the shape changes during play.
    for (const auto& water : Waters()) {
        water->UpdateTheme(bottleThemeId);
    }
}

void TubeSc::UpdateDayNightMode(bool animation) {
    TintForMode(*bottle, BLACK, GLASS_BY_NIGHT, animation);
    TintForMode(*backWall, WALL_BY_DAY, WALL_BY_NIGHT, animation);
}

}  // namespace GameWaterSort
