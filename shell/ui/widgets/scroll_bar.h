#pragma once

#include "engine/ui/scroll_view.h"

/// A slim bar just right of a scroll view, which shows that there is more, and where the view stands.
void AddScrollBar(ScrollView& view);
