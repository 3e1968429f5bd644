#pragma once

#include <string>

#include "shell/ui/coin_scene.h"

class GameOverDialog;

/// The base of a game that can be lost. All of them end in the same steps.
class GameScene : public CoinScene {
protected:
    /// The game reports to the analytics as `analyticsLevel`.
    GameScene(std::string name, int analyticsLevel)
        : CoinScene(std::move(name)), analyticsLevel(analyticsLevel) {}

    void ReportStart() const;
    /// Says that no move is left, and after `delay` seconds finishes the game.
    Routine ShowNoMove(float delay = 0.5F);
    /// Counts the game as played, and lets an advert and then the game-over dialog follow.
    void FinishGame();
    /// Has a game-over dialog report to this scene, and pay into its counter.
    void Connect(GameOverDialog& dialog);

    /// Stores what the game keeps of its result, as it is finished.
    virtual void RecordResult() = 0;
    virtual Routine ShowGameOverDialog(float delay) = 0;

private:
    int analyticsLevel;
};
