#pragma once

#include "shell/ui/dialogs/dialog.h"

namespace GameWaterSort {

/// Offers the video of a level's solution, which opens in the browser.
class DialogSolution : public Dialog {
public:
    DialogSolution();

    void OnShow(int l);

private:
    void OnStart() override;
    void OnClickWatch();
    void OnClickClose() { Close(); }

    Handle<Label> description;
    Handle<SlabButton> btnWatch;
    int level = 0;
};

}  // namespace GameWaterSort
