#include "shell/ui/widgets/border_animation_sc.h"

#include "engine/motion/tweens.h"
#include "shell/ui/widgets/panels.h"

namespace {

/// A line moves by exactly one dash and its gap, so that starting over cannot be seen.
constexpr float DASH_PITCH = 76;
constexpr float DASH_LENGTH = 44;
constexpr float THICKNESS = 8;

void Run(Node& line, Vec2 direction) {
    const Vec2 home = line.Position();
    line.SetPosition(home - direction * DASH_PITCH);
    Tweens::Move(line, home, 0.5F).Eased(Ease::FLASH).Loop().Play();
}

}  // namespace

BorderAnimationSc::BorderAnimationSc(const Placement& placement, Rgba color)
    : Node(placement),
      lineBottom(AddLine("lineBottom", {0, -1}, color)),
      lineRight(AddLine("lineRight", {1, 0}, color)),
      lineTop(AddLine("lineTop", {0, 1}, color)),
      lineLeft(AddLine("lineLeft", {-1, 0}, color)) {
    SetMasking(true);
}

Node& BorderAnimationSc::AddLine(std::string name, Vec2 side, Rgba color) {
    const Vec2 along{std::abs(side.y), std::abs(side.x)};
    const Vec2 dashSize = along * DASH_LENGTH + Vec2{along.y, along.x} * THICKNESS;
    const int dashesEachWay = static_cast<int>((Size() * along).Length() / 2 / DASH_PITCH) + 2;

    Node& line = Add({std::move(name), side * (Size() - Vec2{THICKNESS, THICKNESS}) / 2});
    for (int dash = -dashesEachWay; dash <= dashesEachWay; ++dash) {
        AddRounded(line, {"Dash", along * (DASH_PITCH * static_cast<float>(dash)), dashSize}, color,
                   THICKNESS);
    }
    return line;
}

void BorderAnimationSc::OnStart() {
    Run(*lineBottom, {1, 0});
    Run(*lineRight, {0, 1});
    Run(*lineTop, {-1, 0});
    Run(*lineLeft, {0, -1});
}
