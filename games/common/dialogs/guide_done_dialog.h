#pragma once

#include <string>

#include "shell/ui/dialogs/dialog.h"

/// The end of a guide, with the button that starts the first real game.
class GuideDoneDialog : public Dialog {
public:
    void SetGame(std::string name) { gameName = std::move(name); }

protected:
    GuideDoneDialog();

    /// Marks the guide as done and starts a new game, if `game` is an id that the dialog knows.
    virtual void StartGame(const std::string& game) = 0;

private:
    void OnStart() override;
    void OnClickPlay();

    Handle<SlabButton> btnPlay;
    std::string gameName;
};
