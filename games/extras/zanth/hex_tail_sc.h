#pragma once

#include "games/merged/views/merged_tail_sc.h"
#include "games/zanth/rules/utils_hex.h"

namespace GameZanth {

/// Tavrel's merge trail, on Zanth's cells and in its colours.
class HexTailSc final : public MergeTrail {
public:
    static constexpr float TAIL_SIZE = GameMerged::MergedTailSc::TAIL_SIZE;

    HexTailSc() : MergeTrail(HexStyle()) {}

private:
    static MergeTrailStyle HexStyle() {
        MergeTrailStyle hex = GameMerged::MergedTailSc::STYLE;
        hex.cellPosition = UtilsHex::GetBlockPos;
        hex.colorOf = UtilsHex::GetColorOfNumber;
        hex.cellStep = UtilsHex::HEX_WIDTH;
        return hex;
    }
};

}  // namespace GameZanth
