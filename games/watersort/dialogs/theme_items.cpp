/*
 * Builds the cards that show a bottle shape or a background. A constructor lays a card out once,
 * SetThemeInfo fills it, and RefreshStatus then only compares the card's bid with the stored one
 * to show or hide its mark. A tap on a bottle card stores its shape and then tells the parent
 * dialog, so SetParentDialog has to run before a tap can change the shape.
 */
#include "games/watersort/dialogs/theme_items.h"

#include <array>

#include "games/watersort/data/data_water_utils.h"
#include "games/watersort/dialogs/dialog_water_themes.h"
#include "games/watersort/rules/water_config.h"
#include "shell/core/audio_manager.h"
#include "shell/core/language_change_listner.h"
#include "shell/ui/widgets/panels.h"

namespace GameWaterSort {
namespace {

struct Sample {
    float x;
    /// From the bottom up.
    std::array<int, 2> colors;
    /// The units of each colour.
    float units;
};

// Each sample has two colours, so the bottles hold 2 * 2 = 4, 2 * 1.5 = 3 and 2 * 1 = 2 units of
// water.
constexpr std::array<Sample, 3> SAMPLES{{{-200, {2, 1}, 2}, {0, {3, 4}, 1.5F}, {200, {6, 5}, 1}}};
constexpr float SAMPLE_SCALE = 0.56F;
constexpr float CARD_CORNER = 44;

void AddSample(Node& section, int bid, const Sample& sample) {
    const BottleConfig& shape = WaterConfig::GetBottleConfig(bid);
    const std::string sprite = WaterThemeConfig::BottleSprite(bid);
    Node& bottle = section.Add({"Sample", {sample.x, 0}});

    // The water layers become children of this masked image, which cuts them to the shape of the
    // bottle.
    auto& inside = bottle.Add<Image>({"Inside", shape.maskPos}, sprite + "_mask", Theme::WELL);
    inside.SetMasking(true);
    const Vec2 layerSize{WaterConfig::WATER_WIDTH, shape.waterHeight * sample.units};
    for (const int color : sample.colors) {
        // ChildCount is the number of layers already added, so the first stands at 0 and the
        // second one layer height above it. At 1.5 units a colour, the second starts at 1.5 *
        // waterHeight.
        const Vec2 at{0, layerSize.y * static_cast<float>(inside.ChildCount())};
        inside.Add<Image>({"Water", at, layerSize, Anchor::BOTTOM, Anchor::BOTTOM}, "",
                          WaterThemeConfig::GetWaterColor(bid, color));
    }
    // The highlight and the glass are added after the water so that they lie over it, and to the
    // bottle so that the mask does not cut them.
    bottle.Add<Image>({"Highlight"}, sprite + "_inner");
    bottle.Add<Image>({"Glass"}, sprite);
}

}  // namespace

BottleThemeItemSc::BottleThemeItemSc(const Placement& placement) : Node(placement) {
    auto& card = Add<SlabButton>({"OnClickUse", {}, THEME_ITEM_SIZE}, Theme::QUIET, [this] { OnClickUse(); });
    bottleSection = card.Add({"bottleSection", card.FaceCentre()});
    bottleSection->SetScale(SAMPLE_SCALE);

    selectedMark =
        AddOutline(card, {"selectedMark", {}, THEME_ITEM_SIZE + Vec2{12, 12}}, Theme::GO, CARD_CORNER);
    auto& tick = selectedMark->Add<Image>({"Tick", {-20, 20}, {76, 76}, Anchor::BOTTOM_RIGHT}, Sprites::ROUND,
                                          Theme::GO);
    tick.Add<Image>({"Icon", {}, {54, 54}}, Sprites::Icon("check"));
}

void BottleThemeItemSc::SetParentDialog(DialogWaterThemes& dlg) {
    parentDialog = dlg;
}

void BottleThemeItemSc::SetThemeInfo(BottleTheme info) {
    themeInfo = info;
    // A card can be given another shape later, and without this the new samples would pile up on
    // the old ones.
    bottleSection->DestroyChildren();
    bottleSection->SetActive(info.bid > 0);
    // A bid of 0 or less stands for no shape: the section stays hidden and no configuration is
    // looked up.
    if (info.bid > 0) {
        for (const Sample& sample : SAMPLES) {
            AddSample(*bottleSection, info.bid, sample);
        }
    }
    RefreshStatus();
}

void BottleThemeItemSc::RefreshStatus() const {
    selectedMark->SetActive(themeInfo.bid == DataWaterUtils::GetBottleId());
}

void BottleThemeItemSc::OnClickUse() const {
    if (themeInfo.bid == DataWaterUtils::GetBottleId()) return;
    AudioManager::Instance().PlayMagic();
    // The choice is stored before the dialog hears of it, because RefreshStatus reads the stored
    // id and would otherwise still mark the old shape.
    DataWaterUtils::ChangeBottleTo(themeInfo.bid);
    parentDialog->OnChangeBottle(themeInfo.bid);
}

WaterBgThemeItemSc::WaterBgThemeItemSc(const Placement& placement)
    : Node(placement),
      bgImage(Add<Image>({"bgImage", {}, THEME_ITEM_SIZE})),
      usingLabel(Add<LanguageChangeListner>({"usingLabel", {}, THEME_ITEM_SIZE}, "WATER_IN_USE",
                                            Theme::TEXT_BODY, Theme::GO)) {}

void WaterBgThemeItemSc::SetThemeInfo(BgTheme info) {
    themeInfo = info;
    bgImage->SetSprite(WaterThemeConfig::BackgroundSprite(info.bid));
    RefreshStatus();
}

void WaterBgThemeItemSc::RefreshStatus() const {
    usingLabel->SetActive(themeInfo.bid == DataWaterUtils::GetCurrentBg());
}

}  // namespace GameWaterSort
