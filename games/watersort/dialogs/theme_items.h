#pragma once

#include "engine/ui/image.h"
#include "games/watersort/rules/water_theme_config.h"

namespace GameWaterSort {

class DialogWaterThemes;

inline constexpr Vec2 THEME_ITEM_SIZE{396, 340};

/// A card of the theme dialog that shows three bottles of one shape.
class BottleThemeItemSc : public Node {
public:
    explicit BottleThemeItemSc(const Placement& placement);

    void SetParentDialog(DialogWaterThemes& dlg);
    void SetThemeInfo(BottleTheme info);
    void RefreshStatus() const;

private:
    void OnClickUse() const;

    Handle<DialogWaterThemes> parentDialog;
    Handle<Node> bottleSection;
    Handle<Node> selectedMark;
    BottleTheme themeInfo;
};

/// A card that shows a background, and whether it is the one in use.
class WaterBgThemeItemSc : public Node {
public:
    explicit WaterBgThemeItemSc(const Placement& placement);

    void SetThemeInfo(BgTheme info);
    void RefreshStatus() const;

private:
    Handle<Image> bgImage;
    Handle<Node> usingLabel;
    BgTheme themeInfo;
};

}  // namespace GameWaterSort
