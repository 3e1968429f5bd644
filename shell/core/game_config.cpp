/*
 * Keeps the test-advert switch in the app state; callers read and write it through the returned
 * reference.
 */
#include "shell/core/game_config.h"

#include "engine/core/app_state.h"

namespace {

struct Switches {
    bool testAd = false;
};

}  // namespace

bool& GameConfig::TEST_AD() {
    return AppState<Switches>().testAd;
}
