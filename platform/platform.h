#pragma once

#include "platform/adverts.h"
#include "platform/analytics.h"
#include "platform/boards.h"
#include "platform/consent.h"
#include "platform/device.h"
#include "platform/notifications.h"

/// All that a phone offers the app. The parts must outlive the launch that uses them.
///
/// A part calls back on the main thread, but at a moment of its own choosing: before the request
/// has returned, frames later, after the launch has ended, or never.
struct Platform {
    Adverts& adverts;
    Consent& consent;
    EventAnalytics& eventAnalytics;
    LevelAnalytics& levelAnalytics;
    Boards& boards;
    Notifications& notifications;
    Device& device;
};
