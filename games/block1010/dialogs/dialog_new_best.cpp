/*
 * Builds a banner between two mirrored wings and, once OnShow is called, plays its particles and
 * entrance before it destroys itself. The particles stay inactive until then.
 */
#include "games/block1010/dialogs/dialog_new_best.h"

#include "engine/motion/tweens.h"
#include "shell/core/language_change_listner.h"
#include "shell/ui/widgets/effects.h"
#include "shell/ui/widgets/panels.h"

namespace {

constexpr float SPREAD_SECONDS = 0.6F;
constexpr float LIFE_SECONDS = 3;

/// `mirror` is 1 for the left wing and -1 for the right.
void Spread(Node& wing, float mirror) {
    // The negative horizontal scale flips the right wing, and its angles are negated to match, so
    // that both move as mirror images: the left starts at 40 and turns to -10, the right starts at
    // -40 and turns to 10.
    wing.SetRotation(40 * mirror);
    wing.SetScale({0.5F * mirror, 0.5F});
    Tweens::Rotate(wing, -10 * mirror, SPREAD_SECONDS)
        .Join(Tweens::Scale(wing, {2.1F * mirror, 2.1F}, SPREAD_SECONDS))
        .Eased(Ease::OUT_BACK)
        .Play();
}

}  // namespace

DialogNewBest::DialogNewBest() : Node({"DialogNewBest"}) {
    Node& panel = Add({"dialogTransform", {0, 150}});
    Effects::AddHalo(panel, {"Halo", {0, 60}, {760, 760}});
    const auto addWing = [&panel](const char* name, float x) -> Node& {
        // Both wings use one picture with its pivot at the bottom right. Flipped about that
        // corner, the right wing reaches outwards just as the left one does.
        return panel.Add<Image>({name, {x, -40}, {}, Anchor::CENTRE, Anchor::BOTTOM_RIGHT},
                                Sprites::Art("wing"));
    };
    wingLeft = addWing("wingLeft", -220);
    wingRight = addWing("wingRight", 220);

    bestLabel = panel.Add<Slab>({"bestLabel", {}, {500, 140}}, Theme::PRIZE, 44.0F);
    bestLabel->Add<LanguageChangeListner>({"Caption", {0, 5}, {440, 100}}, "GAME_OVER_NEW_BEST",
                                          Theme::TEXT_TITLE);
    bestLabel->Add<Image>({"Crown", {0, 145}}, Sprites::Art("crown"));

    particleBurst = panel.Add<Particles>({"particleBurst"}, Effects::Confetti());
    particleStar = panel.Add<Particles>({"particleStar", {}, {800, 460}}, Effects::Twinkle(Theme::COIN));
    particleBurst->SetActive(false);
    particleStar->SetActive(false);
}

void DialogNewBest::OnShow() {
    particleBurst->SetActive(true);
    particleStar->SetActive(true);
    Spread(*wingLeft, 1);
    Spread(*wingRight, -1);
    Effects::PopIn(*bestLabel, 0.5F);
    DestroyAfter(LIFE_SECONDS);
}
