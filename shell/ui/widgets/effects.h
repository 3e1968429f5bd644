#pragma once

#include "engine/ui/image.h"
#include "engine/ui/particles.h"
#include "shell/ui/theme.h"

/// The looks and small motions that many screens share.
namespace Effects {

/// One burst of stars that fly about `reach` units.
ParticleStyle Sparkles(Rgba color, float reach);
/// One burst of many colours, thrown up and falling.
ParticleStyle Confetti();
/// Stars that come and go all over the node's rectangle for as long as it is active.
ParticleStyle Twinkle(Rgba color);

/// Turns by `degrees` every `seconds`, for ever, with the node as the tween's id.
void Spin(Node& node, float degrees, float seconds);
/// For ever: waits a second, then rocks by 20 degrees for `seconds`.
void Beckon(Node& node, float seconds);
/// Switches the node on and grows it from nothing, with an overshoot.
void PopIn(Node& node, float seconds, float toScale = 1);
/// Switches the node on and fades it in from nothing.
void FadeIn(Node& node, float seconds);

/// A glow with slowly turning rays, to stand behind a prize.
Node& AddHalo(Node& parent, const Placement& placement, Rgba color = Theme::COIN);

}  // namespace Effects
