#pragma once

#include <string>

#include "engine/ui/label.h"

/// A red dot with a count in it, on a button's top right corner.
class Badge {
public:
    /// A badge that is nowhere, for a scene without one.
    Badge() = default;
    Badge(Node& button, std::string dotName, std::string countName);

    /// Hidden for a count of 0 or less.
    void Show(int count) const;

private:
    Handle<Node> dot;
    Handle<Label> countText;
};
