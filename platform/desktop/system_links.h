#pragma once

#include "platform/desktop/stand_ins/desktop_device.h"

/// The desktop's own clipboard, browser and mail program. They need a window to be open.
DesktopLinks SystemLinks();
