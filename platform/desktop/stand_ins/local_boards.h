#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/boards.h"

/// What a board is called on the screen. On a phone the game services know this.
struct BoardTitle {
    std::string board;
    std::string title;
};

/// A sign-in that always succeeds and lasts for the launch, and a screen of the best score that has
/// been reported to each board.
class LocalBoards final : public Boards {
public:
    /// Followed by the board's identifier.
    static constexpr const char* KEY_SCORE = "STAND_IN_SCORE_";

    explicit LocalBoards(std::vector<BoardTitle> titles) : titles(std::move(titles)) {}

    void Activate() override;
    void SignIn(std::function<void(bool success)> done) override;
    bool IsSignedIn() const override { return signedIn; }

    void ReportScore(const std::string& board, std::int64_t score) override;
    void ShowAllBoards() override;
    void ShowBoard(const std::string& board) override;

    void ReportProgress(const std::string& achievement, double percent) override;
    void ShowAchievements() override;

private:
    std::vector<BoardTitle> titles;
    bool signedIn = false;
};
