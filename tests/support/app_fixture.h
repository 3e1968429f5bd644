#pragma once

#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tools/playtest/playtest.h"

/// The whole app on a store in memory, not yet launched. Every step of `Playtest` is at hand, and
/// one that cannot be taken fails the test with its reason. So does an error in the log.
class AppFixture : public testing::Test, public Playtest {
protected:
    void TearDown() override;

    /// The clips played since the last call, by their bare names: "click".
    std::vector<std::string> TakeSounds();
    std::vector<std::string> TakeDebugLines() { return std::exchange(Recorded().debugLines, {}); }
    /// For a test that expects errors: those taken no longer fail it.
    std::vector<std::string> TakeErrors() { return std::exchange(Recorded().errorLines, {}); }
};
