/*
 * Puts a shape preview on a square well, with two images of rays that can spin at different
 * speeds. The rays start hidden at scale 0, and `ShowBursts` brings them up.
 */
#include "games/block1010/views/quest_emblem.h"

#include "engine/motion/tweens.h"
#include "games/block1010/rules/shape1010_utils.h"
#include "shell/ui/widgets/effects.h"
#include "shell/ui/widgets/panels.h"

namespace {

constexpr float SHAPE_SCALE = 0.7F;
constexpr float INNER_BURST_SCALE = 0.7F;

}  // namespace

QuestEmblem::QuestEmblem(const Placement& placement) : Node(placement) {
    AddRounded(*this, {"Well", {}, Size()}, Theme::WELL);
    burst1 = Add<Image>({"burst1", {}, Size()}, Sprites::Fx("rays"), WHITE.WithAlpha(0.5F));
    burst2 = Add<Image>({"burst2", {}, Size()}, Sprites::Fx("rays"), Theme::COIN.WithAlpha(0.6F));
    shapeBg = Add({"shapeBg"});
    HideBursts();
}

Shape1010Sc& QuestEmblem::ShowGroup(int gid) {
    const int shapeId = Shape1010Utils::GetFirstShapeOfGroup(gid).shapeID;
    // The remainder keeps the colour within the palette and the same for each showing: id 13 gives
    // 13 % 6 = 1.
    return AddShapePreview(*shapeBg, shapeId, shapeId % Utils1010::COLOR_TYPE, SHAPE_SCALE);
}

void QuestEmblem::ShowBursts(float degrees1, float degrees2) {
    // Ends the earlier spins and resets the angles, so that a second call does not add a spin to a
    // running one.
    HideBursts();
    burst1->SetScale(INNER_BURST_SCALE);
    burst2->SetScale(1);
    Effects::Spin(*burst1, degrees1, 1);
    Effects::Spin(*burst2, degrees2, 1);
}

void QuestEmblem::HideBursts() {
    for (const auto& burst : {burst1, burst2}) {
        Tweens::Kill(*burst);
        burst->SetRotation(0);
        burst->SetScale(0);
    }
}
