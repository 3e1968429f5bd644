#pragma once

#include "shell/ui/coins/coin_item.h"
#include "shell/ui/widgets/badge.h"
#include "shell/ui/widgets/sound_button.h"

class GameIndex;

/// The hub's nodes that change after it is built.
struct HubLayout {
    Handle<CoinItem> coinItem;
    Handle<SoundButton> soundBtn;
    /// Its children are the games' cards.
    Handle<Node> gameBtnContainer;
    Handle<Label> bestScoreZanth;
    Handle<Label> levelZanth;
    Handle<Label> bestScore1010;
    Handle<Label> bestScoreTextShoot2048;
    Handle<Label> levelWaterSort;
    Badge dailyBadge;
    Badge collectionBadge;
};

/// Builds the hub into a full-screen node, and binds its buttons to `hub`.
HubLayout BuildHubLayout(Node& screen, GameIndex& hub);
