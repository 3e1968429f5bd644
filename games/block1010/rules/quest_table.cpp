/*
 * Searches the quest table by shape group and lists its groups in table order.
 */
#include "games/block1010/rules/quest_table.h"

#include <algorithm>
#include <iterator>

namespace Shape1010Utils {

UnlockCondition GetUnlockCondition(int gid) {
    const auto* found = std::ranges::find(SHAPE_COLLECTION, gid, &UnlockCondition::shapeGid);
    // A `shapeGid` other than `gid` in the result shows that the group has no quest.
    return found == SHAPE_COLLECTION.end() ? SHAPE_COLLECTION.front() : *found;
}

std::vector<int> GetShapeGroupList2Unlock() {
    std::vector<int> groups;
    std::ranges::transform(SHAPE_COLLECTION, std::back_inserter(groups), &UnlockCondition::shapeGid);
    return groups;
}

}  // namespace Shape1010Utils
