#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <gtest/gtest.h>
#include <unistd.h>

#include "tests/sounds/measure.h"
#include "tools/sounds/recipes.h"
#include "tools/sounds/wav_file.h"

namespace sounds {
namespace {

TEST(SoundTool, MakesThePackagedFiles) {
    const auto packaged = PackagedClips();
    const std::vector<Clip> clips = MakeClips();
    ASSERT_EQ(clips.size(), packaged.size());

    const std::string path = testing::TempDir() + "rimfall_clip_" + std::to_string(getpid()) + ".wav";
    // Maths libraries differ in their last digit, which can move a sample by one step.
    const auto near = [](double first, double second) { return std::abs(first - second) <= ROUNDING_STEP; };
    for (const Clip& clip : clips) {
        WriteWav(path, clip.samples);
        EXPECT_TRUE(std::ranges::equal(ReadWav(path), packaged.at(clip.name), near))
            << clip.name << " is out of date: run rimfall-sounds resources/Audios";
    }
    std::filesystem::remove(path);
}

TEST(SoundTool, RefusesToClip) {
    // A sine's peak lies 3 dB above its RMS level.
    const Signal steady = Sine({440}, {.seconds = 0.2, .fall = 0});
    EXPECT_NO_THROW(Master(steady, -3.5));
    EXPECT_THROW(Master(steady, -2.5), std::range_error);
}

TEST(SoundTool, ReportsAFullDisk) {
    EXPECT_THROW(WriteWav("/dev/full", {1, 2, 3}), std::runtime_error);
}

}  // namespace
}  // namespace sounds
