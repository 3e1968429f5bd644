/*
 * Checks the rules of pouring as pure functions, without an engine or a scene. A short text stands
 * for a bottle, and Bottle turns it into the runs and flags that the rules work on. The tests
 * follow a pour from the judgement of the second tap through the amount and the side it comes from
 * to the end of a level, won or stuck.
 */
#include "games/watersort/rules/pour_rules.h"

#include <string_view>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "games/watersort/rules/water_config.h"

namespace GameWaterSort {
namespace {

/// Letters from the bottom up; '<' marks a bottle that is being filled and '>' one that pours.
BottleState Bottle(std::string_view text) {
    std::vector<int> units;
    for (const char letter : text) {
        // Both marks come before 'A' in ASCII, so they are skipped here and become flags below.
        // "BA<" gives the units 2, 1 and a bottle being filled.
        if (letter >= 'A') units.push_back(letter - 'A' + 1);
    }
    return {.runs = RunsOf(units), .filling = text.ends_with('<'), .pouring = text.ends_with('>')};
}

TEST(WaterPourRules, EmptyEntriesLetTheWaterAboveThemSink) {
    // The -1 between the 2s takes no room, yet it keeps their runs apart. Two such runs of 2 still
    // make a complete bottle, as the next check shows.
    EXPECT_THAT(RunsOf({-1, 2, 2, -1, 2, 5}),
                testing::ElementsAre(WaterRun{2, 2}, WaterRun{2, 1}, WaterRun{5, 1}));
    EXPECT_TRUE(BottleState{.runs = RunsOf({2, 2, -1, 2, 2})}.IsComplete());
}

TEST(WaterPourRules, JudgesATapOnAnotherBottle) {
    using enum SecondTap;
    // The selected bottle has A on top. A bottle being filled takes more A while it has room, but
    // never becomes the selection. A full or differently topped bottle at rest does, unless it is
    // complete.
    const std::pair<const char*, SecondTap> cases[] = {
        {"", POUR},       {"BA", POUR},   {"A<", POUR},  {"AB", MOVE_SELECTION}, {"BBBA", MOVE_SELECTION},
        {"AAAA", IGNORE}, {"A>", IGNORE}, {">", IGNORE}, {"B<", IGNORE},         {"BAAA<", IGNORE},
    };
    for (const auto& [tapped, expected] : cases) {
        EXPECT_EQ(JudgeSecondTap(Bottle("BA"), Bottle(tapped)), expected) << tapped;
    }
}

TEST(WaterPourRules, PoursTheTopRunOrWhatFits) {
    EXPECT_EQ(PourUnits(Bottle("BAAA"), Bottle("")), 3);
    EXPECT_EQ(PourUnits(Bottle("BAAA"), Bottle("BA")), 2);
    // Only the top run moves; the A below the B stays.
    EXPECT_EQ(PourUnits(Bottle("ABA"), Bottle("A")), 1);
}

TEST(WaterPourRules, ALevelIsWonWhenEveryBottleIsEmptyOrCompleteAndAtRest) {
    // An empty bottle on its way back does not delay the win, while a full one still being filled
    // does.
    EXPECT_TRUE(IsLevelWon({Bottle("AAAA"), Bottle(">"), Bottle("BBBB")}));
    for (const char* last : {"BBBB<", "BBB", "BBBA"}) {
        EXPECT_FALSE(IsLevelWon({Bottle("AAAA"), Bottle(last)})) << last;
    }
}

TEST(WaterPourRules, APlayerIsStuckWhenNothingCanBePoured) {
    EXPECT_TRUE(IsStuck({Bottle("BBBA"), Bottle("AABA"), Bottle("CC")}));
    EXPECT_FALSE(IsStuck({Bottle("BBBA"), Bottle("ABA")}));
    EXPECT_FALSE(IsStuck({Bottle("BBBA"), Bottle("")}));
}

TEST(WaterPourRules, ASourceComesFromItsOwnSideExceptNearAnEdge) {
    using enum PouringDirection;
    // The source's side decides until the target is 250 or more from the centre; then the pour
    // comes from the inner side. In one column, negative positions take the right and zero the
    // left.
    const struct {
        float source, target;
        PouringDirection expected;
    } cases[] = {{-420, -249, FROM_LEFT}, {-420, -250, FROM_RIGHT}, {420, 249, FROM_RIGHT},
                 {420, 250, FROM_LEFT},   {-1, -1, FROM_RIGHT},     {0, 0, FROM_LEFT},
                 {0, 420, FROM_LEFT},     {0, -420, FROM_RIGHT}};
    for (const auto& [source, target, expected] : cases) {
        EXPECT_EQ(CalculatePouringDirection(source, target), expected) << source << " to " << target;
    }
}

}  // namespace
}  // namespace GameWaterSort
