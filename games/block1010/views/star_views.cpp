/*
 * Shows stars in two ways: one that pops up with a trail of particles, and a counter that reads
 * the stored coin balance. Both start on their own in `OnStart`, but the counter does not follow
 * the balance after that, so whoever changes it must call `RefreshStarAmount`.
 */
#include "games/block1010/views/star_views.h"

#include "engine/motion/tweens.h"
#include "shell/core/user_data.h"
#include "shell/ui/widgets/effects.h"
#include "shell/ui/widgets/panels.h"

StarCollectSc::StarCollectSc(const Placement& placement) : Node(placement) {
    ParticleStyle trail = Effects::Twinkle(Theme::COIN);
    trail.perSecond = 30;
    // The particles stay where they were emitted, which is what draws a trail behind a moving
    // star.
    trail.staysInWorld = true;
    starTrail = Add<Particles>({"starTrail", {}, {60, 60}}, trail);
    starTrail->SetActive(false);
    star = Add<Image>({"star", {}, {64, 64}}, Sprites::Art("star"));
}

void StarCollectSc::OnStart() {
    Tweens::Scale(*star, 2, 0.2F).Append(Tweens::Scale(*star, 1.5F, 0.2F)).Play();
    // Starts half-way through the first swell of 0.2 s.
    ShowEffect(0.1F);
}

Routine StarCollectSc::ShowEffect(float delay) {
    co_await Seconds(delay);
    starTrail->SetActive(true);
}

StarTotalItem::StarTotalItem(const Placement& placement) : Node(placement) {
    constexpr Vec2 SIZE{280, 88};
    AddRounded(*this, {"Well", {}, SIZE}, Theme::WELL, SIZE.y);
    amountText = Add<Label>({"amountText", {}, SIZE - Vec2{40, 0}}, "", Theme::TEXT_BODY);
    amountText->SetIcon(Sprites::Art("star"));
    burstEffect = Add<Particles>({"burstEffect"}, Effects::Sparkles(Theme::COIN, 160));
    burstEffect->SetActive(false);
}

void StarTotalItem::RefreshStarAmount() {
    amountText->SetNumber(UserData::GetCoinAmount());
}
