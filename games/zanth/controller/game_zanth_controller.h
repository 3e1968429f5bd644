#pragma once

#include "games/common/tile_merge/controller/controller.h"
#include "games/zanth/layout.h"
#include "games/zanth/rules/utils_hex.h"
#include "games/zanth/views/hex_block_sc.h"
#include "shell/core/game_config.h"

/// Zanth, the tile-merge game on hexagons. Merging tiles slide together and earn experience towards
/// levels, and coins buy two boosters: the knock and the swap.
class GameZanthController final : public TileMerge::Controller {
public:
    static constexpr const char* GAME_NAME = GameConfig::GAME_ZANTH;

    GameZanthController();

    void OnRestart() override;
    void OnCoinBonusComplete(bool showAds) override;
    bool CanUseGoods() const { return CanOperate(); }

private:
    using TileView = TileMerge::TileView;
    using HexBlockSc = GameZanth::HexBlockSc;
    using HexGoodsType = GameZanth::HexGoodsType;

    /// For every explosion, that of a revive too.
    static constexpr int EXPLOSION_POINTS = 2048;

    // The scene: game_zanth_controller.cpp
    void OnStart() override;
    void InitLevelInfo();
    void OnApplicationPause(bool paused) override;
    TileMerge::CellView& AddGridView(Node& layer, const Placement& placement) override;
    TileView& AddBlockView(Node& layer, const Placement& placement) override;
    TileMerge::PieceView& AddShapeView(Node& layer, const Placement& placement) override;
    ReviveDialog& AddReviveDialog() override;
    GameOverDialog& AddGameOverDialog() override;
    GuideDoneDialog& AddGuideDoneDialog() override;
    void OnGameOverDialogShown() override;
    void Deal(TileMerge::PieceView& shape) override;
    void PlayDropSound() const override;
    void OnClickCoinItem();
    void OnClickWatchCoin();

    // Merges, explosions and levels: game_zanth_controller_turn.cpp
    float MergeInto(TileView& root, const TileMerge::Board::Group& group) override;
    void OnUpgraded(TileView& block, int blocksMerged) override;
    void ShowMergeEffect(const TileView& block);
    Routine DoExplosionAt(Handle<TileView> block) override;
    void DoReviveExplosion(Coords cell) override;
    /// Returns the seconds that the effect takes.
    float Explode(Coords cell);
    void OnTurnEnd() override { CheckUserLevelUp(); }
    void AddExp(int exp) { experience.exp += exp; }
    void CheckUserLevelUp();

    // Boosters: game_zanth_controller_boosters.cpp
    void OnClickGoodsKnock();
    void OnClickGoodsSwap();
    /// False when the booster cannot be had now.
    bool ChooseGoods(HexGoodsType goods, const std::string& title, const std::string& description);
    void OnCancelGoods();
    void ResetGoods();
    void OnGoodsTouchOn(Coords coords);
    void ChooseForSwap(HexBlockSc& block);
    /// Takes the price, or shows `shortMessage`.
    bool PayFor(HexGoodsType goods, const std::string& shortMessage);
    void DoKnockBlock(HexBlockSc& block2Knock);
    void DoSwapBlocks(HexBlockSc& b1, HexBlockSc& b2);

    Handle<GameZanth::LevelBar> levelBar;
    Handle<GameZanth::ComboCorner> textComboCorner;
    Handle<GameZanth::HexGoodsTouchListner> useGoodsLayer;

    /// Runs ahead of the stored one during a turn.
    GameZanth::Experience experience;
    HexGoodsType currentGoods = HexGoodsType::NONE;
    /// The first of the two tiles of a swap.
    Handle<HexBlockSc> swapBlock;
};
