#pragma once

#include <optional>
#include <string>

#include "engine/draw/text_layout.h"
#include "engine/ui/graphic.h"

/// Text, centred vertically in the node's rectangle, which it shrinks to fit. A width or height of
/// 0 sets no limit. Understands `\n`, `<size=70>`, `<color=#00ff00>` and `<b>` with their closing tags.
class Label : public Graphic {
public:
    Label(const Placement& placement, std::string text, float fontSize, Rgba color = WHITE,
          TextAlign align = TextAlign::CENTRE);

    const std::string& Text() const { return text; }
    void SetText(const std::string& value) { SetLaidOut(text, value); }
    void SetNumber(long long number) { SetText(std::to_string(number)); }

    float FontSize() const { return format.fontSize; }
    void SetFontSize(float value) { SetLaidOut(format.fontSize, value); }
    /// Breaks lines between words before it shrinks them.
    void SetWrapping(bool value) { SetLaidOut(format.wrap, value); }
    /// Puts a square sprite, in its own colours, before the text, and aligns the two as one.
    void SetIcon(const std::string& sprite);
    /// A copy of the text in this colour, a little lower, keeps it readable on a busy ground.
    void SetShadow(Rgba value) { SetVisibly(shadow, value); }

protected:
    void Draw(Painter& painter) const override;

private:
    template <class T>
    void SetLaidOut(T& field, const T& value) {
        if (field != value) layout.reset();
        SetVisibly(field, value);
    }

    std::string text;
    TextFormat format;
    std::string icon;
    Rgba shadow = TRANSPARENT_WHITE;
    mutable std::optional<TextLayout> layout;
};
