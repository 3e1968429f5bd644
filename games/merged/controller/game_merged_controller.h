#pragma once

#include "games/common/tile_merge/controller/controller.h"
#include "shell/core/game_config.h"
#include "shell/ui/coins/coin_flight.h"

/// Tavrel, the tile-merge game on squares. Merging tiles vanish along trails, and a video trades
/// the tray's piece for a better one.
class GameMergedController final : public TileMerge::Controller {
public:
    static constexpr const char* GAME_NAME = GameConfig::GAME_MERGED;

    GameMergedController();

    void OnRestart() override;
    /// The coins fly straight from `worldPos` to the counter.
    void GiveCoinBonus(Vec2 worldPos, int amount, bool showAdsOnComplete) override;
    /// The reward for the refresh button's video.
    void OnAdComplete() override { GrantRefresh(); }

    using Controller::DoRefresh;
    /// A refresh dialog's request. The game sells no refresh that way, and ignores it.
    void DoRefresh(bool /*useCoin*/, int /*shapeIndex*/) {}
    /// A score-bonus dialog has closed: a second later the game goes on, or ends.
    void OnBonusDialogClosed(int starRewardAmount);

private:
    using TileView = TileMerge::TileView;

    // The scene and the refresh: game_merged_controller.cpp
    void OnStart() override;
    TileMerge::CellView& AddGridView(Node& layer, const Placement& placement) override;
    TileView& AddBlockView(Node& layer, const Placement& placement) override;
    TileMerge::PieceView& AddShapeView(Node& layer, const Placement& placement) override;
    ReviveDialog& AddReviveDialog() override;
    GameOverDialog& AddGameOverDialog() override;
    GuideDoneDialog& AddGuideDoneDialog() override;
    void Deal(TileMerge::PieceView& shape) override;
    bool TakesDisabled(const TileMerge::PieceView& shape) const override { return shape.CanRotate(); }
    void PlayDropSound() const override;
    void UpdateRefreshLabel();
    void OnClickWatchRefresh();
    void GrantRefresh();

    // Merges and explosions: game_merged_controller_turn.cpp
    float MergeInto(TileView& root, const TileMerge::Board::Group& group) override;
    int AmountNeededInChain() const override;
    void OnUpgraded(TileView& block, int blocksMerged) override;
    Routine DoExplosionAt(Handle<TileView> block) override;
    void DoExplosionAt(Coords cell);
    void DoReviveExplosion(Coords cell) override;
    void OnTurnEnd() override;
    void SaveDailyScore() const;

    Handle<Node> refreshBtn;
    Handle<CoinFlight> coinLayer;
};
