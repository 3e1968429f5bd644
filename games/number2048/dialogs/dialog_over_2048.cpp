/*
 * Ends a number game by revealing its best blocks one after another, and then the coin bonus.
 * `OnShow` keeps the merge counts and passes the scores to the base dialog; `OnScoreCounted` later
 * chooses between the reveal and, for a game without merges, the buttons alone.
 */
#include "games/number2048/dialogs/dialog_over_2048.h"

#include "games/number2048/rules/rewards.h"
#include "games/number2048/views/number_drop.h"
#include "shell/core/audio_manager.h"
#include "shell/ui/widgets/effects.h"
#include "shell/ui/widgets/panels.h"

namespace {

constexpr float BEST_BLOCKS_HEIGHT = 230;
constexpr Vec2 WELL_SIZE{600, 200};
constexpr Vec2 BLOCK_SIZE{120, 120};
constexpr float BLOCK_PITCH = 180;
constexpr float BLOCK_Y = 26;
constexpr float BLOCK_SCALE = 0.6F;
constexpr float BLOCK_GAP_SECONDS = 0.5F;

}  // namespace

DialogOver2048::DialogOver2048()
    : GameOverDialog({.name = "DialogOver2048", .extraHeight = BEST_BLOCKS_HEIGHT}) {}

void DialogOver2048::OnShow(int score, int best, CountMap stats) {
    // Kept before the base is called, because `OnScoreCounted` and the reveal read the counts from
    // here.
    statsList = std::move(stats);
    GameOverDialog::OnShow(score, best);
}

int DialogOver2048::GetCoinBonus(int score) const {
    return NumberRewards::GetCoinBonus(score);
}

void DialogOver2048::OnScoreCounted() {
    // An empty list must not get to `ShowBestBlocks`, which subtracts one from an unsigned size to
    // centre its row.
    if (statsList.Entries().empty()) {
        ShowButtons(0.1F);
    } else {
        ShowBestBlocks();
    }
}

Routine DialogOver2048::ShowBestBlocks() {
    const Handle<Node> section =
        AddRounded(*extraSection, {"bestBlockSection", {}, WELL_SIZE}, Theme::WELL, 40);
    const std::vector<int> powers = NumberRewards::BestPowers(statsList);
    // Centres the row for any number of blocks: three start at -180 and stand at -180, 0 and 180,
    // two stand at -90 and 90.
    float x = -BLOCK_PITCH * static_cast<float>(powers.size() - 1) / 2;
    for (const int power : powers) {
        co_await EndOfFrame();
        auto& block = section->Add<NumberDrop>();
        block.InitBlock(power, 1, 1, BlockStatus::ON_BOARD);
        block.ShowCount(statsList.Get(power));
        block.SetSize(BLOCK_SIZE);
        block.SetPosition({x, BLOCK_Y});
        block.ShowGlow();
        Effects::PopIn(block, 0.2F, BLOCK_SCALE);
        AudioManager::Instance().PlayBest();
        x += BLOCK_PITCH;
        // Also runs after the last block, so the coin bonus follows it half a second later.
        co_await Seconds(BLOCK_GAP_SECONDS);
    }
    ShowCoinBonus();
}
