#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/touch_area.h"
#include "shell/ui/theme.h"
#include "shell/ui/widgets/shine.h"

/// The app's button: a slab that carries an icon, or a caption with an icon before it or an amount
/// of coins after it. Name it after its handler.
class SlabButton : public Button {
public:
    /// A placement without a size makes a square icon button.
    SlabButton(const Placement& placement, Rgba color, Handler onClick);

    void SetColor(Rgba value) { SetVisibly(color, value); }
    /// The middle of the face, above the lip.
    Vec2 FaceCentre() const;

    /// In the middle of a square button, at the left of a wide one.
    Image& AddIcon(const std::string& icon, std::string name = "Icon");
    /// The text of a locale key, as the child "Caption".
    Label& AddCaption(const std::string& textKey);
    /// An empty label behind a coin, at the right of a wide button. Add the caption first.
    Label& AddCoinAmount(std::string name);
    /// The text of a locale key below the button.
    Label& AddTitleBelow(const std::string& textKey);

    void StartShine(const ShineTiming& timing, float delay = 0);

protected:
    void Draw(Painter& painter) const override;

private:
    bool IsWide() const { return Size().x > 2 * Size().y; }
    float Corner() const;

    Rgba color;
};

SlabButton& AddIconButton(Node& parent, const Placement& placement, const std::string& icon, Rgba color,
                          Button::Handler onClick);
