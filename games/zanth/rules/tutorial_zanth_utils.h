#pragma once

#include <array>

#include "games/common/tile_merge/rules/guide_script.h"

namespace GameZanth {

using TutorialHexInfo = TileMerge::GuideInfo;

/// Zanth's guide: a plain merge, then a chain of five that ends in a 128.
namespace TutorialZanthUtils {

inline constexpr std::array GUIDE_TITLE{"Welcome to Zanth!", "Well done", "Great!"};
inline constexpr std::array GUIDE_DESC{"Let's do the first merge", "Now, try this one.",
                                       "Start your challenge now."};

std::vector<TutorialHexInfo> GUIDE_CONFIG();
TileMerge::GuideScript GetScript();

}  // namespace TutorialZanthUtils
}  // namespace GameZanth
