/*
 * Draws the miniature on each game's card from a few coloured tiles, slabs or a single image,
 * added as children of the given node. Positions are fixed offsets from the parent's centre with y
 * pointing up, so a picture does not grow with its card.
 */
#include "shell/scenes/hub_pictures.h"

#include <array>
#include <string_view>

#include "engine/ui/label.h"
#include "shell/ui/widgets/panels.h"

namespace {

struct Tile {
    Vec2 at;
    const char* number;
    std::uint32_t rgb;
};

void AddNumber(Node& tile, const char* number) {
    // The width follows the tile, less 12 on each side: a slab of 114 leaves 90 for the number.
    tile.Add<Label>({"Number", {0, 4}, {tile.Size().x - 24, 0}}, number, Theme::TEXT_LARGE);
}

}  // namespace

namespace HubPictures {

void AddZanth(Node& parent) {
    constexpr std::array<Tile, 3> TILES{
        {{{0, 60}, "32", 0xE69538}, {{-68, -58}, "2", 0x8C80FB}, {{68, -58}, "4", 0x29A7D2}}};
    for (const Tile& tile : TILES) {
        AddNumber(parent.Add<Image>({"Tile", tile.at}, "Images/hub/hexagon", Rgba::FromHex(tile.rgb)),
                  tile.number);
    }
}

void AddBlockPuzzle(Node& parent) {
    constexpr std::array<std::string_view, 3> ROWS{"rgg.", "r.yy", "rryy"};
    constexpr float PITCH = 80;
    Vec2 at{0, PITCH};
    for (const std::string_view row : ROWS) {
        // Centres four cells around 0: -120, -40, 40 and 120. A row of another length would sit
        // off centre.
        at.x = -1.5F * PITCH;
        for (const char cell : row) {
            const Rgba color = cell == 'r'   ? Theme::ALERT
                               : cell == 'g' ? Rgba::FromHex(0x8BDB2E)
                                             : Theme::COIN;
            // A dot draws nothing, yet `at.x` still advances, which leaves the hole in the shape.
            if (cell != '.') parent.Add<Slab>({"Block", at, {PITCH - 6, PITCH - 6}}, color, 14.0F);
            at.x += PITCH;
        }
        at.y -= PITCH;
    }
}

void AddShoot2048(Node& parent) {
    // Slabs of 114 placed 124 apart leave gaps of 10, and the upper row is 362 wide.
    constexpr std::array<Tile, 4> TILES{{{{-124, 66}, "64", 0xFC6969},
                                         {{0, 66}, "16", 0xC153E4},
                                         {{124, 66}, "128", 0x8C80FB},
                                         {{0, -72}, "16", 0xC153E4}}};
    for (const Tile& tile : TILES) {
        AddNumber(parent.Add<Slab>({"Block", tile.at, {114, 114}}, Rgba::FromHex(tile.rgb), 20.0F),
                  tile.number);
    }
}

void AddWaterSort(Node& parent) {
    parent.Add<Image>({"Bottles"}, "Images/hub/bottles");
}

}  // namespace HubPictures
