/*
 * Lays out a number game's blocks in a scrolling grid of two columns. The constructor builds only
 * the frame and the empty scroll view; the cells follow in `OnStart`, since a call of the pure
 * virtual `AddCell` can't reach the subclass while the base is being constructed. Each subclass
 * supplies its game's data, its title and its type of cell.
 */
#include "games/number2048/dialogs/collection_dialogs.h"

#include "games/number2048/data/data_drop2048_utils.h"
#include "games/number2048/data/data_shoot_utils.h"
#include "games/number2048/dialogs/collection_cell.h"
#include "games/number2048/rules/rewards.h"
#include "shell/ui/widgets/scroll_bar.h"

namespace {

constexpr int CELLS_PER_ROW = 2;
constexpr float ROWS_IN_VIEW = 5;
// Two cells of 440 by five of 220 give a view of 880 by 1100.
constexpr Vec2 VIEW_SIZE = CollectionCell::SIZE * Vec2{CELLS_PER_ROW, ROWS_IN_VIEW};

}  // namespace

CollectionDialog::CollectionDialog(std::string titleKey, NumberGameData& data)
    : Dialog({"DialogStats", {960, 1310}, std::move(titleKey)}), data(data) {
    auto& view = dialogTransform->Add<ScrollView>({"ScrollView", {0, 5}, VIEW_SIZE}, "mCollectionLayer");
    mCollectionLayer = view.Content();
    AddScrollBar(view);
    AddText("Hint", -588, 36, "NUMBER_COLLECTION_TEXT");
    AddCloseButton([this] { OnClose(); }, "OnClose");
}

void CollectionDialog::OnStart() {
    const std::vector<int> powers = NumberRewards::CollectionPowers(data.GetAllBlockStats());
    const int count = static_cast<int>(powers.size());
    // Rounds up, so that an odd last cell gets a row of its own: 11 powers need (11 + 1) / 2 = 6
    // rows. The layer is then 1320 high, more than the view's 1100, and scrolls.
    const int rows = (count + CELLS_PER_ROW - 1) / CELLS_PER_ROW;
    mCollectionLayer->SetSize({VIEW_SIZE.x, CollectionCell::SIZE.y * static_cast<float>(rows)});

    // The centre of the first cell, at {-220, -110}, measured from the middle of the layer's top
    // edge.
    const Vec2 firstCell{(CollectionCell::SIZE.x - VIEW_SIZE.x) / 2, -CollectionCell::SIZE.y / 2};
    int index = 0;
    for (const int power : powers) {
        const int row = index / CELLS_PER_ROW;
        // Rows go downwards, hence the minus sign. Index 3 is column 1 of row 1, which puts its
        // centre at {220, -330}.
        const Vec2 steps{static_cast<float>(index % CELLS_PER_ROW), -static_cast<float>(row)};
        CollectionCell& cell = AddCell(*mCollectionLayer);
        cell.SetPosition(firstCell + steps * CollectionCell::SIZE);
        cell.SetPower(power);
        ++index;
    }
    SlideIn({Entrance::Side::LEFT});
}

DialogCollectionShoot::DialogCollectionShoot()
    : CollectionDialog("GAME_SHOOT_2048", DataShootUtils::Data()) {}

CollectionCell& DialogCollectionShoot::AddCell(Node& layer) {
    return layer.Add<ShootCollection>();
}

DialogCollection2048::DialogCollection2048()
    : CollectionDialog("GAME_DROP_2048", DataDrop2048Utils::Data()) {}

CollectionCell& DialogCollection2048::AddCell(Node& layer) {
    return layer.Add<DropCollection>();
}
