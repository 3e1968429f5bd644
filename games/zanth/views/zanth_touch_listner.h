/*
 * Gives the shared tray listener a Zanth type, with its constructors and behaviour unchanged.
 */
#pragma once

#include "games/common/tile_merge/views/tray_touch_listener.h"

namespace GameZanth {

class ZanthTouchListner final : public TileMerge::TrayTouchListener {
public:
    using TrayTouchListener::TrayTouchListener;
};

}  // namespace GameZanth
