#pragma once

#include <string>

#include "engine/motion/routine.h"
#include "engine/ui/label.h"

/// The toast: one line that shows for a second and a half, and blocks nothing.
class MessageDialog : public Node {
public:
    static constexpr int MSG_TWEEN = 20001;

    MessageDialog();

    /// Shows `msg` from the end of this frame, in place of any other toast.
    Routine ShowMessage(std::string msg);

private:
    Handle<Node> dialogTrans;
    Handle<Label> msgText;
};
