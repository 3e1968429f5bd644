/*
 * Bends linear progress along a chosen curve, after settling both ends.
 */
#include "engine/motion/ease.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float QUARTER_TURN = std::numbers::pi_v<float> / 2;

float InBack(float t) {
    constexpr float TEN_PERCENT_OVERSHOOT = 1.70158F;
    // Dips below 0 before it rises: at 0.5 it is about -0.088. OUT_BACK mirrors it and passes 1,
    // with about 1.088 there.
    return t * t * ((TEN_PERCENT_OVERSHOOT + 1) * t - TEN_PERCENT_OVERSHOOT);
}

}  // namespace

float ApplyEase(Ease ease, float t) {
    if (t <= 0) return 0;
    // Without this, OUT_EXPO would end at 1 - 1/1024.
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::OUT_QUAD:
            return t * (2 - t);
        case Ease::IN_SINE:
            return 1 - std::cos(t * QUARTER_TURN);
        case Ease::OUT_SINE:
            return std::sin(t * QUARTER_TURN);
        case Ease::IN_BACK:
            return InBack(t);
        case Ease::OUT_BACK:
            return 1 - InBack(1 - t);
        case Ease::OUT_EXPO:
            return 1 - std::exp2(-10 * t);
        case Ease::LINEAR:
        case Ease::FLASH:
            break;
    }
    return t;
}
