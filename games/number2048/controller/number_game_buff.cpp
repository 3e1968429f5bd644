// The show-next bonus: its count-down, and the preview of the next block.

#include <algorithm>
#include <cstdint>

#include <fmt/core.h>

#include "engine/engine.h"
#include "games/number2048/controller/number_game_controller.h"
#include "shell/core/audio_manager.h"
#include "shell/core/game_utils.h"

// The bonus is stored as an end time, so it also runs out while the game is closed: an end at 1000
// leaves 90 s at 910, and 0 from 1000 on.
void NumberGameController::LoadNextBuff() {
    const std::int64_t left = NumberGameData::GetShowNextBuffEndTime() - GameUtils::CurrentTimeStampSec();
    nextBuffTimeLeft = std::max(0.0, static_cast<double>(left));
    nodes.nextSection->ShowTime(GetTimeText());
}

void NumberGameController::CountDownNextBuff() {
    if (!HasShowNextBuff()) return;
    const auto shown = static_cast<std::int64_t>(nextBuffTimeLeft);
    nextBuffTimeLeft = std::max(0.0, nextBuffTimeLeft - Engine::Current().UnscaledDeltaTime());
    // The text is renewed only when the whole second changes or the bonus ends. The end needs its
    // own test: 0.01 and 0 share the whole second 0, yet the text must go from 00:00 to empty.
    if (!HasShowNextBuff() || static_cast<std::int64_t>(nextBuffTimeLeft) != shown) {
        nodes.nextSection->ShowTime(GetTimeText());
    }
}

// Minutes do not roll over into hours: 3700 s reads 61:40.
std::string NumberGameController::GetTimeText() const {
    constexpr int MINUTE = 60;
    if (!HasShowNextBuff()) return "";
    const auto seconds = static_cast<std::int64_t>(nextBuffTimeLeft);
    return fmt::format("{:02}:{:02}", seconds / MINUTE, seconds % MINUTE);
}

void NumberGameController::OnRefreshNextBuff(bool /*byCoin*/) {
    AudioManager::Instance().PlayMagic();
    RefreshCoinAmount();
    nodes.nextSection->Celebrate();
    LoadNextBuff();
    ShowNextBlock();
}

// Despite its `ON_BOARD` status the preview is not part of the board, because it hangs in the next
// section and not in `blockLayer`.
void NumberGameController::ShowNextBlock() {
    constexpr float PREVIEW_SCALE = 0.5F;
    BlockView& block = AddBlockView(nodes.nextSection->Uncover());
    block.InitBlock(nextPower, 0, 0, BlockStatus::ON_BOARD);
    block.SetName("nextBlock");
    block.SetScale(PREVIEW_SCALE);
}
