/*
 * Holds the packaged clips to common rules on names, length, loudness, edges, key and pitch, using
 * the meters from measure.h. The fixture loads every clip for each test, and its ladders describe
 * the numbered series, from which the tests build names such as bonus_1. A new clip has to be
 * added to the expected names or to a ladder and then meet the general limits.
 */
#include <set>

#include <gmock/gmock.h>

#include "tests/sounds/measure.h"

namespace sounds {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::Gt;
using testing::Lt;

// A numbered series of clips, with both ends included.
struct Ladder {
    std::string prefix;
    int first;
    int last;
};

class PackagedClipsTest : public testing::Test {
protected:
    const std::map<std::string, Signal> clips = PackagedClips();
    const std::vector<Ladder> ladders{{"bonus_", 1, 4}, {"merge_", 1, 9}, {"star_", 0, 9}};
};

TEST_F(PackagedClipsTest, AreTheOnesThatTheAppPlays) {
    // clang-format off
    std::set<std::string> expected{
        "bestmerge", "click", "clock", "coin_collect", "complete", "dialog_open", "drop", "explosion",
        "gameover", "gameoverbonus", "gem_show", "knock", "levelup", "magic", "merge", "merge2048", "nomove",
        "pick", "pop", "put", "put_hex", "questopen", "rotate", "score_count", "scorebonus", "shoot",
        "shoot_done", "star_crush", "star_get", "star_spawn", "water_bottle_complete", "water_bottle_show",
        "water_levelcomplete", "water_pouring01", "water_pouring02", "water_tubeclick"};
    // clang-format on
    for (const auto& [prefix, first, last] : ladders) {
        // The ladders add 4, 9 and 10 names to those listed above.
        for (int n = first; n <= last; ++n) {
            expected.insert(prefix + std::to_string(n));
        }
    }
    std::set<std::string> names;
    for (const auto& [name, clip] : clips) {
        names.insert(name);
    }
    // Equality works both ways: a missing file fails, and so does a file that isn't listed.
    EXPECT_EQ(names, expected);
}

TEST_F(PackagedClipsTest, AreShortEvenlyLoudAndFreeOfClippingAndClicks) {
    constexpr std::size_t EDGE_SAMPLES = 4;
    for (const auto& [name, clip] : clips) {
        SCOPED_TRACE(name);
        // This one is an ASSERT because the checks below need enough samples: LoudnessDecibels
        // uses a window of 50 ms, and first and last need at least 4.
        ASSERT_THAT(Seconds(clip), AllOf(Gt(0.05), Lt(1.6)));
        EXPECT_LT(PeakDecibels(clip), -3);
        // Keeping all clips within 6 dB of each other stops one from standing out from the rest.
        EXPECT_THAT(LoudnessDecibels(clip), AllOf(Gt(-24), Lt(-18)));
        // A clip that starts or ends far from zero makes the speaker jump, which is heard as a
        // click. The limit of -54 dB is an amplitude of about 0.002.
        EXPECT_LT(PeakDecibels(std::span(clip).first(EDGE_SAMPLES)), -54);
        EXPECT_LT(PeakDecibels(std::span(clip).last(EDGE_SAMPLES)), -54);
    }
}

TEST_F(PackagedClipsTest, LastAsLongAsWhatTheyAccompany) {
    EXPECT_NEAR(Seconds(clips.at("water_pouring01")), 0.7, 0.05);
    EXPECT_NEAR(Seconds(clips.at("water_pouring02")), 1.4, 0.05);
    EXPECT_NEAR(Seconds(clips.at("score_count")), 1, 0.05);
    EXPECT_LT(Seconds(clips.at("click")), 0.1);
}

TEST_F(PackagedClipsTest, DifferFromOneAnother) {
    for (auto first = clips.begin(); first != clips.end(); ++first) {
        // Starting after the first clip compares each pair once and never a clip with itself.
        for (auto second = std::next(first); second != clips.end(); ++second) {
            EXPECT_LT(Likeness(first->second, second->second), 0.9) << first->first << ", " << second->first;
        }
    }
}

TEST_F(PackagedClipsTest, ShareOneKey) {
    for (const auto& [name, clip] : clips) {
        // Adding 12 first keeps the remainder from being negative, as the lowest result is -12. An
        // octave makes no difference: -12, 0 and 12 all give 0.
        const int semitonesAboveC = (StrongestSemitone(clip) + 12) % 12;
        // These are C, D, E, G and A, the major pentatonic scale on C, whose notes go together
        // when clips overlap.
        EXPECT_THAT(semitonesAboveC, AnyOf(0, 2, 4, 7, 9)) << name;
    }
}

TEST_F(PackagedClipsTest, RiseInPitchWithTheirNumber) {
    // Only the first twelfth of a second is compared, so notes that follow later in a clip don't
    // affect the result.
    constexpr int OPENING_SAMPLES = SAMPLE_RATE / 12;
    const auto openingPitch = [this](const std::string& prefix, int n) {
        // This is a copy, so cutting it to length leaves the fixture's clip whole.
        Signal opening = clips.at(prefix + std::to_string(n));
        opening.resize(OPENING_SAMPLES);
        return StrongestSemitone(opening);
    };
    for (const auto& [prefix, first, last] : ladders) {
        for (int n = first; n < last; ++n) {
            // The order is strict: two neighbours that open on the same semitone fail.
            EXPECT_LT(openingPitch(prefix, n), openingPitch(prefix, n + 1)) << prefix << n;
        }
    }
}

}  // namespace
}  // namespace sounds
