#include "shell/ui/widgets/score_add_text.h"

#include "engine/motion/tweens.h"
#include "shell/ui/theme.h"

ScoreAddText::ScoreAddText() : Label({"ScoreAddText"}, "", Theme::TEXT_BODY) {
    SetShadow(Theme::TEXT_SHADOW);
}

void ScoreAddText::ShowScore(Vec2 pos, int score) {
    Float(pos, score, {.rise = 125, .seconds = 1, .fadeAt = 0.8F, .fadeSeconds = 0.2F});
}

void ScoreAddText::ShowScore(Vec2 pos, int score, ScoreDirection direction) {
    const float rise = direction == ScoreDirection::UP ? 100 : -100;
    Float(pos, score, {.rise = rise, .seconds = 0.6F, .fadeAt = 0.5F, .fadeSeconds = 0.3F});
}

void ScoreAddText::Float(Vec2 pos, int score, const Flight& flight) {
    SetText("+" + std::to_string(score));
    SetPosition(pos);
    Tweens::Move(*this, pos + Vec2{0, flight.rise}, flight.seconds)
        .Eased(Ease::OUT_EXPO)
        .Join(Tweens::Scale(*this, 1.5F, 0.5F))
        .Insert(flight.fadeAt, Tweens::Tint(*this, TRANSPARENT_WHITE, flight.fadeSeconds))
        .AppendCallback([this] { RemoveSelf(); })
        .Play();
}
