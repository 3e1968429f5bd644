/*
 * Ends an app test with a check of the error log, and hands out recorded sounds.
 */
#include "tests/support/app_fixture.h"

void AppFixture::TearDown() {
    // Stopped first, so that errors logged during shutdown count too.
    Stop();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

std::vector<std::string> AppFixture::TakeSounds() {
    std::vector<std::string> names = std::exchange(Recorded().sounds, {});
    for (std::string& name : names) {
        name = std::filesystem::path(name).filename().string();
    }
    return names;
}
