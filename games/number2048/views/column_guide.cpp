/*
 * Plays a looping hint over one board column: a hand presses, a ring spreads from it, and both
 * fade. Showing and hiding share one tween id, the hand's.
 */
#include "games/number2048/views/column_guide.h"

#include "engine/motion/tweens.h"
#include "games/common/views/hand_cursor.h"
#include "shell/ui/widgets/border_animation_sc.h"
#include "shell/ui/widgets/panels.h"

ColumnGuide::ColumnGuide(Vec2 columnSize) : Node({"ColumnGuide"}) {
    constexpr Vec2 CIRCLE_SIZE{140, 140};
    colGuide = AddRounded(*this, {"colGuide", {}, columnSize}, Theme::COIN.WithAlpha(0.08F), 8);
    colGuide->Add<BorderAnimationSc>({"Border", {}, columnSize}, Theme::COIN);
    clickCircle = Add<Image>({"clickCircle", {}, CIRCLE_SIZE}, Sprites::Fx("ring"));
    handCursor = AddHandCursor(*this, "handCursor");
    HideHandAnimation();
}

void ColumnGuide::ShowHandAnimation(Vec2 position) {
    // Ends a loop that is still running, which would otherwise fight the colours and scales that
    // are reset below.
    HideHandAnimation();
    SetActive(true);
    // Only x follows the tap, so the marked column stays centred on the board's height.
    colGuide->SetPosition({position.x, 0});
    for (Image* image : {handCursor.Get(), clickCircle.Get()}) {
        image->SetPosition(position);
        image->SetColor(WHITE);
    }
    handCursor->SetScale(1.3F);
    clickCircle->SetScale(0);

    // One round: the hand shrinks until 0.3, the ring grows from 0.3 to 0.8 and fades from 0.6,
    // the hand fades until 1.1, and a rest ends the round at 1.4 seconds.
    Tweens::Scale(*handCursor, 1.1F, 0.3F)
        .Insert(0.3F, Tweens::Scale(*clickCircle, 1.1F, 0.5F))
        .Insert(0.6F, Tweens::FadeColor(*clickCircle, 0, 0.2F))
        .Append(Tweens::FadeColor(*handCursor, 0, 0.3F))
        .AppendInterval(0.3F)
        .Loop()
        .Id(*handCursor)
        .Play();
}

void ColumnGuide::HideHandAnimation() {
    // The whole sequence carries the hand's id, so this stops the ring as well.
    Tweens::Kill(*handCursor);
    SetActive(false);
}
