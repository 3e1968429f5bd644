/*
 * Checks the block puzzle's shape table, the lookups over it and the random draw of offers. Two
 * tests walk the whole of SHAPE_DEFINE, so an entry added or changed there is held to the same
 * rules. The draw uses a fixed seed, so its counts repeat from run to run.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "games/block1010/rules/quest_table.h"
#include "games/block1010/rules/shape1010_utils.h"

using namespace Shape1010Utils;

TEST(BlockShapes, TableHoldsEveryShapeOnceAndInItsCorner) {
    std::set<int> ids;
    std::size_t cells = 0;
    for (const Shape1010Info& shape : SHAPE_DEFINE) {
        ids.insert(shape.shapeID);
        cells += shape.coordsList.size();
        EXPECT_EQ(std::ranges::min(shape.coordsList, {}, &Coords::row).row, 0) << shape.shapeID;
        EXPECT_EQ(std::ranges::min(shape.coordsList, {}, &Coords::col).col, 0) << shape.shapeID;
    }
    EXPECT_EQ(ids.size(), 95U);
    EXPECT_EQ(cells, 388U);
}

TEST(BlockShapes, AQuarterTurnGivesTheGroupsNextMember) {
    for (const Shape1010Info& shape : SHAPE_DEFINE) {
        if (!shape.rotatable) continue;
        const int members = static_cast<int>(GetShapesOfGroup(shape.groupID).size());
        // Members are numbered from 1 within a group, and the remainder wraps the last round to
        // the first: with four members, 1101 gives 1100 + 1 % 4 + 1 = 1102 and 1104 gives 1100 + 4
        // % 4 + 1 = 1101.
        EXPECT_EQ(GetTurnedShape(shape).shapeID,
                  shape.groupID + (shape.shapeID - shape.groupID) % members + 1);
    }
    EXPECT_DEATH(GetShapeByCoords(1100, {{0, 0}}), "No match shape after rotation!");
}

TEST(BlockShapes, UnknownIdsFallBackToTheFirstEntry) {
    EXPECT_EQ(GetShapeInfo(4711).shapeID, 1);
    EXPECT_EQ(GetFirstShapeOfGroup(3000).shapeID, 1);
    EXPECT_EQ(GetUnlockCondition(1900).shapeGid, 1100);
}

TEST(BlockShapes, OffersComeEvenlyFromTheShapesWonAndDifferInColour) {
    constexpr int REFILLS = 2500;
    Random random(7);
    std::map<int, int> drawn;
    for (int i = 0; i < REFILLS; ++i) {
        std::set<int> colors;
        for (const Offer& offer : DrawOffers({1100, 1400}, random)) {
            ++drawn[offer.shapeID];
            colors.insert(offer.color);
        }
        ASSERT_EQ(colors.size(), 3U);
    }
    ASSERT_EQ(drawn.size(), 19U + 4 + 2);
    for (const auto& [id, count] : drawn) {
        EXPECT_TRUE(id <= 19 || id / 100 == 11 || id / 100 == 14) << id;
        // 2500 refills of three offers make 7500 draws over 25 ids, so 300 each.
        EXPECT_NEAR(count, 300, 70) << id;
    }
}
