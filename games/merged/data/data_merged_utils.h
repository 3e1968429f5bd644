#pragma once

#include "games/common/data/merge_game_data.h"

namespace GameMerged {

/// The square game stores what every merge game does, and nothing more.
class MergedData final : public MergeGameData {
public:
    MergedData();
};

class DataMergedUtils : public MergeDataUtils<MergedData> {};

}  // namespace GameMerged
