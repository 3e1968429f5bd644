/*
 * Lays out a pill with a coin at its left end, the balance in the middle and, if it can be tapped,
 * a plus sign at its right end. The number is read from `UserData` at each refresh, so whoever
 * changes the balance has to call `RefreshCoinCount`.
 */
#include "shell/ui/coins/coin_item.h"

#include "shell/core/user_data.h"
#include "shell/ui/widgets/effects.h"
#include "shell/ui/widgets/panels.h"

CoinItem::CoinItem(const Placement& placement, Button::Handler onClick) : Node(placement) {
    constexpr Vec2 COIN_SIZE{72, 72};
    constexpr float END_ROOM = 88;
    const Vec2 size = placement.size;
    // Centre of the left round end: a counter of 300 by 80 has its coin at -110, and the plus sign
    // is mirrored to 110.
    const Vec2 coinAt{(size.y - size.x) / 2, 0};
    const float plusRoom = onClick ? END_ROOM - 8 : 24;

    AddRounded(*this, {"Well", {}, size}, Theme::WELL, size.y);
    // The text keeps 88 free on the left, and 80 on the right with a plus sign or 24 without. Its
    // centre shifts by half the difference.
    coinAmountText =
        Add<Label>({"coinAmountText", {(END_ROOM - plusRoom) / 2, 0}, {size.x - END_ROOM - plusRoom, size.y}},
                   "", Theme::TEXT_BODY);
    Add<Image>({"Coin", coinAt, COIN_SIZE}, Sprites::COIN);
    burstEffect = Add<Particles>({"burstEffect", coinAt}, Effects::Sparkles(Theme::COIN, 130));
    burstEffect->SetActive(false);
    if (!onClick) return;

    // All of the counter takes the tap, but only the plus sign dips.
    auto& button = Add<Button>({"OnClickCoinItem", {}, {size.x, Theme::ICON_BUTTON.y}}, std::move(onClick));
    auto& plus = button.Add<Image>({"Plus", -coinAt, {60, 60}}, Sprites::ROUND, Theme::GO);
    plus.Add<Image>({"Icon", {}, {48, 48}}, Sprites::Icon("plus"));
}

void CoinItem::RefreshCoinCount() {
    coinAmountText->SetNumber(UserData::GetCoinAmount());
}

void CoinItem::ShowBurst() {
    // A burst asked for while the flag is set is dropped, not queued, so coins landing in quick
    // succession share one.
    if (particlePlaying) return;
    burstEffect->Restart();
    particlePlaying = true;
    OnPlayComplete(1);
}

Routine CoinItem::OnPlayComplete(float delay) {
    co_await Seconds(delay);
    particlePlaying = false;
}
