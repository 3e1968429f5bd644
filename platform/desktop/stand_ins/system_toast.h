#pragma once

#include <string>

#include "engine/scene/node.h"

/// The system's short message: above everything, in the way of nothing, and gone after two seconds.
class SystemToast : public Node {
public:
    /// Replaces the toast that is showing, if any.
    static void Show(const std::string& text);

    explicit SystemToast(const std::string& text);

protected:
    void OnUpdate() override;

private:
    float secondsLeft;
};
