#pragma once

#include <cstdint>

#include "engine/core/color.h"

class Device;

namespace GameUtils {

/// Time stamps count from 0001-01-01 00:00 UTC. They are stored, so that epoch is part of the format.
std::int64_t CurrentTimeStampSec();
std::int64_t CurrentTimeStampMilliSec();
/// Whole days since that epoch.
int CurrentDay();

/// From 0xRRGGBB; higher bits are ignored.
constexpr Rgba Hex2RgbColor(int hexColor, float alpha) {
    return Rgba::FromHex(static_cast<std::uint32_t>(hexColor), alpha);
}

/// The app hands this in at start-up. It must outlive the launch.
void ConnectDevice(const Device& device);
/// On Android the SDK level, or -11 when it is unknown; 0 on iPhone; -1 elsewhere.
int GetAndroidVersion();

}  // namespace GameUtils
