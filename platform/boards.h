#pragma once

#include <cstdint>
#include <functional>
#include <string>

/// The platform's game services: sign-in, leaderboards and achievements.
class Boards {
public:
    virtual ~Boards() = default;

    /// Comes before a sign-in. It may be repeated.
    virtual void Activate() = 0;
    virtual void SignIn(std::function<void(bool success)> done) = 0;
    virtual bool IsSignedIn() const = 0;

    virtual void ReportScore(const std::string& board, std::int64_t score) = 0;
    virtual void ShowAllBoards() = 0;
    virtual void ShowBoard(const std::string& board) = 0;

    virtual void ReportProgress(const std::string& achievement, double percent) = 0;
    virtual void ShowAchievements() = 0;
};
