#include "shell/ui/widgets/scroll_bar.h"

#include "shell/ui/widgets/panels.h"

namespace {

constexpr float THICKNESS = 10;

class ScrollBar : public Node {
public:
    ScrollBar(const Placement& placement, ScrollView& view) : Node(placement), view(view) {
        AddRounded(*this, {"Track", {}, Size()}, Theme::WELL.WithAlpha(0.6F), THICKNESS);
        thumb = AddRounded(*this, {"Thumb", {}, Size()}, Theme::SECOND_TEXT.WithAlpha(0.7F), THICKNESS);
        SetUpdating(true);
    }

private:
    void OnUpdate() override {
        if (!view) return;
        const float shownShare = view->Size().y / std::max(view->Size().y, view->Content().Size().y);
        const float length = Size().y * shownShare;
        thumb->SetSize({THICKNESS, length});
        thumb->SetPosition({0, (view->VerticalPosition() - 0.5F) * (Size().y - length)});
        SetOpacity(shownShare < 1 ? 1 : 0);
    }

    Handle<ScrollView> view;
    Handle<Node> thumb;
};

}  // namespace

void AddScrollBar(ScrollView& view) {
    const Vec2 at = view.Position() + Vec2{view.Size().x / 2 + THICKNESS, 0};
    view.Parent()->Add<ScrollBar>({"ScrollBar", at, {THICKNESS, view.Size().y - 2 * THICKNESS}}, view);
}
