#pragma once

#include <string>
#include <vector>

#include "games/common/data/game_data.h"
#include "shell/ui/dialogs/dialog.h"

/// The end of a guide, with the button that starts the first real game.
class GuideDoneDialog : public Dialog {
public:
    /// `name` is the id of the game whose guide has ended.
    void SetGame(std::string name) { gameName = std::move(name); }

protected:
    /// A game that the dialog can start. Its data's id is the name that `SetGame` is given.
    struct Game {
        GameData& data;
        /// Goes to the game's scene, with or without its saved game.
        void (*gotoGame)(bool restore);
    };

    /// Play marks the named game's guide as done and starts a new game of it; for a name that is none
    /// of `games`, it does nothing more than click.
    explicit GuideDoneDialog(std::vector<Game> games);

private:
    void OnStart() override;
    void OnClickPlay();

    std::vector<Game> games;
    Handle<SlabButton> btnPlay;
    std::string gameName;
};
