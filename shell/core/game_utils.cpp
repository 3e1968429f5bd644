/*
 * Gives the time since the start of year 1 in three units, and the system level of the connected
 * device. The time functions share one template, and the version query uses a device pointer that
 * is held in the app state but not owned.
 */
#include "shell/core/game_utils.h"

#include <chrono>

#include "engine/core/app_state.h"
#include "engine/host/clock.h"
#include "platform/device.h"

namespace {

constexpr std::chrono::sys_days EPOCH{std::chrono::year{1} / 1 / 1};

constexpr int VERSION_QUERY_FAILED = -11;
constexpr int VERSION_ON_IPHONE = 0;
constexpr int VERSION_ELSEWHERE = -1;

struct Connected {
    const Device* device = nullptr;
};

template <class Unit>
std::int64_t SinceEpoch() {
    // Rounded first: two thousand years do not fit the clock's own nanoseconds.
    return (std::chrono::floor<Unit>(UtcNow()) - EPOCH).count();
}

}  // namespace

namespace GameUtils {

std::int64_t CurrentTimeStampSec() {
    return SinceEpoch<std::chrono::seconds>();
}

std::int64_t CurrentTimeStampMilliSec() {
    return SinceEpoch<std::chrono::milliseconds>();
}

// Present dates give roughly 740,000 days, which fits easily in an int.
int CurrentDay() {
    return static_cast<int>(SinceEpoch<std::chrono::days>());
}

void ConnectDevice(const Device& device) {
    AppState<Connected>().device = &device;
}

int GetAndroidVersion() {
    const Device* device = AppState<Connected>().device;
    // With no device connected the kind is OTHER, which gives -1. An Android kind therefore
    // implies a non-null pointer, and the next line can use it unchecked.
    const DeviceKind kind = device ? device->Kind() : DeviceKind::OTHER;
    if (kind == DeviceKind::ANDROID_PHONE) return device->SystemLevel().value_or(VERSION_QUERY_FAILED);
    return kind == DeviceKind::IPHONE ? VERSION_ON_IPHONE : VERSION_ELSEWHERE;
}

}  // namespace GameUtils
