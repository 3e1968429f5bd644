#pragma once

#include <string>

#include "engine/ui/image.h"

/// The guides' pointing hand. Its position is its fingertip.
Image& AddHandCursor(Node& parent, std::string name);
