#pragma once

#include <string>

#include "shell/ui/widgets/slab_button.h"

/// A booster's button, with "×" and its price below it in the child "LabelPrice". The price reaches
/// 64 units below the button.
SlabButton& AddBoosterButton(Node& parent, const Placement& placement, const std::string& icon, int price,
                             Button::Handler onClick);

/// A button that gives something for a video: its child "AdIcon" beckons, and its child "Count" says
/// what, in a tag on the button's lower edge.
SlabButton& AddVideoOfferButton(Node& parent, const Placement& placement, const std::string& count,
                                Button::Handler onClick);
