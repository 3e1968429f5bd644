/*
 * Takes over the shared tray touch handling as it is, constructors included.
 */
#pragma once

#include "games/common/tile_merge/views/tray_touch_listener.h"

namespace GameMerged {

class MergedTouchListner final : public TileMerge::TrayTouchListener {
public:
    using TrayTouchListener::TrayTouchListener;
};

}  // namespace GameMerged
