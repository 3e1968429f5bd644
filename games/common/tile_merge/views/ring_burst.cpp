/*
 * Prepares rings of zero size and an inactive particle system, then plays them as one timeline
 * that ends by destroying the node. Each ring's full size is kept beside its image, because the
 * image gives no hint of it until it has grown. ShowAnimation is therefore good for one run, and
 * the time it returns comes from the style, not from the timeline.
 */
#include "games/common/tile_merge/views/ring_burst.h"

#include "engine/motion/tweens.h"
#include "games/common/tile_merge/rules/constants.h"
#include "shell/ui/theme.h"

namespace TileMerge {
namespace {

constexpr float RING_GAP_SECONDS = 0.1F;
constexpr float GROW_SECONDS = 0.4F;
constexpr float FADE_SECONDS = 0.3F;
/// Left for the last particles to die.
constexpr float LINGER_SECONDS = 1;

}  // namespace

// The style only views the sizes, so they must stay alive until the constructor has copied them.
RingBurst::Style RingBurst::Explosion(const BoardArt& art, std::span<const Vec2> ringSizes) {
    return {.art = art,
            .ringSizes = ringSizes,
            .ringColor = Theme::COIN.Lighter(0.25F),
            .particles = {.sprite = Sprites::Fx("shard"),
                          .colors = {TILE_COLORS.begin(), TILE_COLORS.end()},
                          .burst = 44,
                          .seconds = 1.1F,
                          .speed = 1300,
                          .size = {54, 54},
                          .gravity = 700,
                          .drag = 2.5F},
            .seconds = 0.9F};
}

RingBurst::RingBurst(const Placement& placement, const Style& style)
    : Node(placement), seconds(style.seconds) {
    for (const Vec2 size : style.ringSizes) {
        const std::string name = "image" + std::to_string(rings.size() + 1);
        auto& image = Add<Image>({name, {}, size}, style.art.Sprite("ring"), style.ringColor);
        image.SetSize({});
        rings.push_back({image, size});
    }
    particle = Add<Particles>({"particle"}, style.particles);
    particle->SetActive(false);
}

float RingBurst::ShowAnimation() {
    particle->Restart();
    Tween plan = Tweens::Sequence(*this);
    float start = 0;
    for (const auto& [image, size] : rings) {
        // Each ring grows for 0.4 seconds and fades for 0.3. Three rings start at 0, 0.1 and 0.2,
        // so the last is gone at 0.9 and the node at 1.9.
        plan = plan.Insert(start, Tweens::Resize(*image, size, GROW_SECONDS).Eased(Ease::OUT_BACK))
                   .Insert(start + GROW_SECONDS, Tweens::Fade(*image, 0, FADE_SECONDS));
        start += RING_GAP_SECONDS;
    }
    plan.AppendInterval(LINGER_SECONDS).AppendCallback([this] { Destroy(); }).Play();
    return seconds;
}

}  // namespace TileMerge
