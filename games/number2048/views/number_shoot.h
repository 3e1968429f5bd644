#pragma once

#include "games/number2048/views/block_view.h"

/// A block of Vadiv 2048. It can be chosen for a swap, and changes colour slowly as it grows.
class NumberShoot final : public BlockView {
public:
    NumberShoot();

    void UpgradeNumber(int targetPower) override;

    /// The row that a shot is flying to.
    void SetTargetRow(int row) { targetRow = row; }
    void OnDropComplete() override;

    void OnSelected() { selectedFrame->SetActive(true); }
    void UnSelect() { selectedFrame->SetActive(false); }

private:
    void OnUpgradeComplete() { UpdateBlock(); }

    Handle<Node> selectedFrame;
    int targetRow = NOWHERE;
};
