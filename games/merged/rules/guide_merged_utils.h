#pragma once

#include <array>

#include "games/common/tile_merge/rules/guide_script.h"

namespace GameMerged {

using GuideInfoMerged = TileMerge::GuideInfo;

/// Tavrel's guide: turns of one, two and three merges, which leave a single 128. It plays out only
/// while a tile that has just gone up needs a full group, like any other.
namespace GuideMergedUtils {

inline constexpr std::array GUIDE_TITLE{"Welcome to Tavrel!", "Well done", "Good job", "Great!"};
inline constexpr std::array GUIDE_DESC{"Let's do the first merge", "Now, try this one.",
                                       "Let's make a triple-combo!", "Start your challenge now."};

std::vector<GuideInfoMerged> GUIDE_CONFIG();
TileMerge::GuideScript GetScript();

}  // namespace GuideMergedUtils
}  // namespace GameMerged
