#include "shell/ui/widgets/shine.h"

#include "engine/motion/tweens.h"
#include "engine/ui/image.h"
#include "shell/ui/theme.h"

namespace {

constexpr const char* START_CALL = "Start";

void Sweep(Node& line, ShineTiming::Sweep sweep, const ShineTiming& timing) {
    Tweens::KillOwnedBy(line);
    line.SetActive(true);
    line.SetPosition({sweep.from, 0});
    Tweens::MoveX(line, sweep.to, timing.seconds)
        .Eased(timing.ease)
        .Delayed(timing.waitBefore)
        .AppendInterval(timing.rest)
        .Loop()
        .Play();
}

}  // namespace

Shine::Shine(const Placement& placement, float corner)
    : Node(placement), shape(Silhouette::RoundedBox({corner / placement.size.x, corner / placement.size.y})) {
    SetMasking(true);
    const float height = placement.size.y * 1.1F;
    line1 = Add<Image>({"Line1", {}, {90, height}}, Sprites::Fx("shine"), WHITE.WithAlpha(0.4F));
    line2 = Add<Image>({"Line2", {}, {60, height}}, Sprites::Fx("shine"), WHITE.WithAlpha(0.25F));
    line1->SetActive(false);
    line2->SetActive(false);
}

void Shine::Start(const ShineTiming& timing, float delay) {
    const auto begin = [this, timing] {
        Sweep(*line1, timing.line1, timing);
        Sweep(*line2, timing.line2, timing);
    };
    CancelCalls(START_CALL);
    if (delay > 0) {
        CallAfter(delay, begin, START_CALL);
    } else {
        begin();
    }
}
