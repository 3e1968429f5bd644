/*
 * Checks how stored numbers, lists, pairs and times are read when the store holds something
 * unexpected. A damaged value is either replaced by a default or reported as nullopt, depending on
 * the function, and is never partly used. Most tests write a raw value to the store, read it
 * through Stored and look at the result, some also at the error log. Arithmetic on counters has to
 * stop at the limits of int instead of wrapping.
 */
#include "shell/core/stored_values.h"

#include <climits>
#include <cmath>

#include "tests/support/engine_fixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;

using StoredValuesTest = EngineFixture;

TEST(NumberText, ListsAreParsedStrictly) {
    // Empty text is a valid list without items, unlike a lone comma, which is an error.
    EXPECT_THAT(ParseIntList(""), Optional(ElementsAre()));
    EXPECT_THAT(ParseIntList("-2147483648,0,2147483647"), Optional(ElementsAre(INT_MIN, 0, INT_MAX)));
    // Blanks, plus signs, missing items and trailing characters all reject the whole text, and the
    // last number is one more than INT_MAX.
    for (const char* text : {",", "1,", ",1", "1,,2", "1, 2", "+1", "1.5", "0x10", "7a", "-", "2147483648"}) {
        EXPECT_EQ(ParseIntList(text), std::nullopt) << text;
    }
}

TEST_F(StoredValuesTest, AnUnusableNumberIsLoggedAndReadsAsItsDefault) {
    EXPECT_EQ(Stored::ReadInt("key", 7, {1, 10}), 7);
    store.SetInt("key", 10);
    EXPECT_EQ(Stored::ReadInt("key", 7, {1, 10}), 10);
    EXPECT_THAT(log.errors, ElementsAre());

    // 0 and 11 lie just outside the range. The third value would become 5, and so look valid, if
    // it were cut to 32 bits before the check. The last two have the wrong type.
    const std::vector<StoredValue> unusable{std::int64_t{0}, std::int64_t{11}, (std::int64_t{1} << 32) + 5,
                                            5.0F, std::string("5")};
    for (const StoredValue& value : unusable) {
        log.errors.clear();
        store.Set("key", value);
        EXPECT_EQ(Stored::ReadInt("key", 7, {1, 10}), 7);
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr("key")));
        // Reading doesn't repair the store: the bad value is still there afterwards.
        EXPECT_EQ(store.Find("key"), value);
    }
}

TEST_F(StoredValuesTest, CountersStopAtTheTop) {
    store.SetInt("count", INT_MAX - 1);
    Stored::Increment("count");
    // The first call reaches INT_MAX and the second has to stay there.
    Stored::Increment("count");
    EXPECT_EQ(Stored::ReadCount("count"), INT_MAX);

    CountMap counts{{3, INT_MAX}};
    counts.Add(3, 5);
    EXPECT_EQ(counts.Get(3), INT_MAX);
    EXPECT_EQ(SaturatingMultiply(INT_MAX, -3), INT_MIN);
}

TEST_F(StoredValuesTest, ADamagedListDiffersFromAnEmptyOne) {
    // A key that was never written reads as an empty list, although a list with items must have
    // exactly 3.
    EXPECT_THAT(Stored::TryReadList("list", 3), Optional(ElementsAre()));
    // One list is too short, one holds a letter and one isn't text; each adds one error to the
    // log.
    for (const StoredValue& value : std::vector<StoredValue>{"1,2", "1,2,x", std::int64_t{123}}) {
        store.Set("list", value);
        EXPECT_EQ(Stored::TryReadList("list", 3), std::nullopt);
    }
    EXPECT_EQ(log.errors.size(), 3U);

    store.SetString("list", "1,9");
    // The 9 is out of range, so the whole list gives way to the default; the valid 1 isn't kept.
    EXPECT_THAT(Stored::ReadList("list", {1, 8}, {4}), ElementsAre(4));
    store.SetString("list", "");
    // A list stored as empty is a real value and doesn't bring in the default.
    EXPECT_THAT(Stored::ReadList("list", {1, 8}, {4}), ElementsAre());
}

TEST_F(StoredValuesTest, PairsKeepTheirOrderAndRejectTheImpossible) {
    Stored::WritePairs("pairs", {{9, 1}, {2, 0}});
    // Keys and values alternate in one flat list, in the order given and not sorted by key.
    EXPECT_EQ(store.GetString("pairs"), "9,1,2,0");
    EXPECT_EQ(Stored::TryReadPairs("pairs", {1, 9}, {0, 5}), (CountMap{{9, 1}, {2, 0}}));

    // In turn: an odd count, a repeated key, a key above 9, a value above 5 and a value below 0.
    for (const char* text : {"1,2,3", "1,2,1,3", "10,1", "1,6", "1,-1"}) {
        store.SetString("pairs", text);
        EXPECT_EQ(Stored::TryReadPairs("pairs", {1, 9}, {0, 5}), std::nullopt) << text;
    }
}

TEST_F(StoredValuesTest, ImpossibleTimesReadAsZero) {
    // The fourth text is the largest 64-bit number, so it parses and must be refused for its size;
    // the fifth doesn't fit at all.
    for (const char* text : {"", "soon", "-1", "9223372036854775807", "99999999999999999999"}) {
        store.SetString("time", text);
        EXPECT_EQ(Stored::ReadTimeStamp("time"), 0) << text;
    }
    // NAN makes every ordered comparison false, so a range check has to be written such that it
    // fails for it.
    for (const float seconds : {NAN, INFINITY, -1.0F, 101.0F}) {
        store.SetFloat("seconds", seconds);
        EXPECT_EQ(Stored::ReadAmount("seconds", 100), 0) << seconds;
    }
}

}  // namespace
