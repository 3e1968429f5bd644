/*
 * Keeps the best score of each board in the store and shows the scores on a covering card.
 * `ReportScore` and the card's rows both read through `StoredScore`, where 0 means no score. The
 * two calls that show boards differ only in the titles they pass to `ShowScores`, which builds the
 * screen once the app is covered, so the rows hold the scores of that moment.
 */
#include "platform/desktop/stand_ins/local_boards.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/engine.h"
#include "engine/host/key_value_store.h"
#include "engine/host/log.h"
#include "platform/desktop/stand_ins/covering_screen.h"
#include "platform/desktop/stand_ins/look.h"
#include "platform/desktop/stand_ins/system_toast.h"

using namespace StandInLook;

namespace {

constexpr float ROW_HEIGHT = 140;
// A row of 140 and a gap of 24.
constexpr float ROW_PITCH = 164;

/// 0 when there is none, or when the stored value is not a score.
std::int64_t StoredScore(const std::string& board) {
    const auto stored = Store().Find(LocalBoards::KEY_SCORE + board);
    const auto* score = stored ? std::get_if<std::int64_t>(&*stored) : nullptr;
    return score && *score > 0 ? *score : 0;
}

// Across the row's 780 units the icon takes 34 to 106, the name 130 to 470 and the score 490 to
// 740, counted from the left.
void AddScoreRow(Node& card, const BoardTitle& board, float depth) {
    const std::int64_t score = StoredScore(board.board);
    const Rgba accent = score > 0 ? GOLD : SECOND_TEXT;
    Image& row = AddRounded(card, Row(board.title, depth, ROW_HEIGHT), WELL, 36);
    row.Add<Image>({"Icon", {70, 0}, {72, 72}, Anchor::LEFT}, "Images/icons/trophy", accent);
    row.Add<Label>({"Name", {130, 0}, {340, 70}, Anchor::LEFT, Anchor::LEFT}, board.title, BODY_TEXT, WHITE,
                   TextAlign::LEFT);
    row.Add<Label>({"Score", {-40, 0}, {250, 70}, Anchor::RIGHT, Anchor::RIGHT},
                   score > 0 ? std::to_string(score) : "No score", BODY_TEXT, accent, TextAlign::RIGHT);
}

class ScoresScreen : public CoveringScreen {
public:
    // The app needs no word of this screen's closing, but `CloseWith` calls the report in any
    // case, so it has to be a callable that does nothing.
    explicit ScoresScreen(const std::vector<BoardTitle>& boards) : CoveringScreen("ScoresScreen", [] {}) {
        constexpr float FOOTER_HEIGHT = 120;
        const float rowsHeight = ROW_PITCH * static_cast<float>(boards.size());
        // Three boards give 250 + 492 + 120 = 862.
        Node& card = AddCard(*this, "Leaderboards", HEADER_HEIGHT + rowsHeight + FOOTER_HEIGHT);
        float depth = HEADER_HEIGHT;
        for (const BoardTitle& board : boards) {
            AddScoreRow(card, board, depth);
            depth += ROW_PITCH;
        }
        card.Add<Label>(Row("Hint", depth + 15, 50), "Your best scores on this computer", SMALL_TEXT,
                        SECOND_TEXT);
        AddCloseButton(card, [this] { OnClickClose(); });
    }
};

void ShowScores(const std::vector<BoardTitle>& boards) {
    // The list is copied, because the screen is made after this call has returned, and `ShowBoard`
    // passes a temporary.
    CoverApp([boards] { Engine::Current().Overlay().Add<ScoresScreen>(boards); },
             [] { LogDebug("Boards: not shown, because another screen covers the app"); });
}

}  // namespace

void LocalBoards::Activate() {
    LogDebug("Boards: local scores");
}

void LocalBoards::SignIn(std::function<void(bool success)> done) {
    // Set before `done` runs, so that `IsSignedIn` is already true inside it.
    signedIn = true;
    SystemToast::Show("Signed in as the local player.\nPress again to see your scores.");
    done(true);
}

void LocalBoards::ReportScore(const std::string& board, std::int64_t score) {
    // With 900 stored, 850 is dropped. A first score of 0 or less is not stored either, as it does
    // not exceed the 0 that stands for none.
    if (score > StoredScore(board)) Store().Set(KEY_SCORE + board, score);
}

void LocalBoards::ShowAllBoards() {
    ShowScores(titles);
}

void LocalBoards::ShowBoard(const std::string& board) {
    const auto known = std::ranges::find(titles, board, &BoardTitle::board);
    // A board without a known title is shown under its identifier.
    ShowScores({known != titles.end() ? *known : BoardTitle{board, board}});
}

void LocalBoards::ReportProgress(const std::string& achievement, double percent) {
    LogDebug(fmt::format("Boards: achievement {} at {}%", achievement, percent));
}

void LocalBoards::ShowAchievements() {
    SystemToast::Show("Achievements are not kept on this computer.");
}
