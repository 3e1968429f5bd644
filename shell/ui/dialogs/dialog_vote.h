#pragma once

#include "shell/ui/dialogs/dialog.h"

/// The rate prompt.
class DialogVote : public Dialog {
public:
    DialogVote();

private:
    void OnStart() override;
    void OnClickVote();
    void OnClickClose() { Close(); }

    Handle<SlabButton> btnVote;
};
