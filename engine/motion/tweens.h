#pragma once

#include "engine/core/color.h"
#include "engine/motion/tween.h"

class Graphic;
class Image;
class ScrollView;

/// The changes that a `Tween` is made of. A change of 0 seconds is a jump.
namespace Tweens {

/// An empty plan that lives as long as `owner`.
Tween Sequence(Node& owner);

/// To a local position.
Tween Move(Node& node, Vec2 to, float seconds);
Tween MoveX(Node& node, float to, float seconds);
Tween MoveAnchored(Node& node, Vec2 to, float seconds);
Tween MoveWorld(Node& node, Vec2 to, float seconds);
/// Adds to whatever else moves the node meanwhile.
Tween MoveBy(Node& node, Vec2 offset, float seconds);

Tween Scale(Node& node, Vec2 to, float seconds);
Tween Scale(Node& node, float to, float seconds);
/// Through every angle between the present one and `toDegrees`.
Tween Rotate(Node& node, float toDegrees, float seconds);
Tween RotateBy(Node& node, float degrees, float seconds);
Tween Resize(Node& node, Vec2 to, float seconds);

/// The opacity of a node and all below it.
Tween Fade(Node& node, float to, float seconds);
Tween Tint(Graphic& graphic, Rgba to, float seconds);
/// The alpha of a graphic's own colour.
Tween FadeColor(Graphic& graphic, float toAlpha, float seconds);
Tween Fill(Image& image, float to, float seconds);
/// To a vertical position: 1 at the top, 0 at the bottom.
Tween Scroll(ScrollView& view, float to, float seconds);

/// Jolts to and fro, `vibrato` times a second, ever less, and ends where it began. Each jolt
/// strays up to `randomnessDegrees` from the way straight back.
Tween ShakePosition(Node& node, float seconds, float strength, int vibrato, float randomnessDegrees);
/// Swings out by `degrees` and back, `vibrato` times a second, ever less. `elasticity`, from 0 to
/// 1, is how far it swings past its own angle.
Tween PunchRotation(Node& node, float degrees, float seconds, int vibrato, float elasticity);

/// A killed tween stops where it is and calls nothing.
void Kill(const TweenId& id);
/// Kills the tweens that `owner` owns, whatever their ids.
void KillOwnedBy(const Node& owner);
void KillAll();

}  // namespace Tweens
