#pragma once

#include "shell/ui/dialogs/dialog.h"

class CollectionCell;
class NumberGameData;

/// A number game's blocks, highest first, each with the number of merges that have ever made it.
class CollectionDialog : public Dialog {
protected:
    CollectionDialog(std::string titleKey, NumberGameData& data);

    virtual CollectionCell& AddCell(Node& layer) = 0;

private:
    void OnStart() override;
    void OnClose() { Close(); }

    NumberGameData& data;
    Handle<Node> mCollectionLayer;
};

/// Vadiv 2048's collection.
class DialogCollectionShoot final : public CollectionDialog {
public:
    DialogCollectionShoot();

private:
    CollectionCell& AddCell(Node& layer) override;
};

/// Drop 2048's collection.
class DialogCollection2048 final : public CollectionDialog {
public:
    DialogCollection2048();

private:
    CollectionCell& AddCell(Node& layer) override;
};
