#include "shell/ui/widgets/badge.h"

#include "engine/ui/image.h"
#include "shell/ui/theme.h"

Badge::Badge(Node& button, std::string dotName, std::string countName) {
    constexpr Vec2 INSET{-10, -10};
    dot = button.Add<Image>({std::move(dotName), INSET, {56, 56}, Anchor::TOP_RIGHT}, Sprites::ROUND,
                            Theme::ALERT);
    countText = dot->Add<Label>({std::move(countName), {}, {42, 42}}, "", Theme::TEXT_SMALL);
    Show(0);
}

void Badge::Show(int count) const {
    if (!dot) return;
    dot->SetActive(count > 0);
    countText->SetText(count > 0 ? std::to_string(count) : "");
}
