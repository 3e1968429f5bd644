#pragma once

#include "engine/core/app_state.h"

/// Whether a game's next start continues its saved game. True at launch, and never stored.
/// `Game` only tells one game's flag from another's.
template <class Game>
bool& RestoreFlagOf() {
    struct Flag {
        bool restoreGame = true;
    };
    return AppState<Flag>().restoreGame;
}
