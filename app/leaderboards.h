#pragma once

#include <vector>

#include "platform/desktop/stand_ins/local_boards.h"
#include "services/play_service_rank.h"

/// The best scores as the running app's games have them.
BestScores CurrentBestScores();
/// The app's boards, in the order in which the desktop lists them.
std::vector<BoardTitle> LeaderboardTitles();
