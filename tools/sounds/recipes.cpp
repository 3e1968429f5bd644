/*
 * Holds the recipe of each sound effect and renders them all. Each group function builds its
 * signals from instruments and returns them unmastered, with a name and a target loudness;
 * MakeClips calls the groups in turn and passes each signal through Master. Since Master rescales
 * the whole mix, the gains inside a recipe set only the balance between its layers, and the
 * loudness constant sets how loud the clip is.
 */
#include "tools/sounds/recipes.h"

#include <utility>

#include "tools/sounds/instruments.h"

namespace sounds {
namespace {

// Loudness in decibels of full scale. Clips that repeat quickly or pile up are kept a little lower.
constexpr double NORMAL = -19;
// 4 decibels under NORMAL, which is about 0.63 of its amplitude.
constexpr double LIGHT = -23;

struct Recipe {
    // Also the file name, to which main adds ".wav"; two recipes of one name would write the same
    // file.
    std::string name;
    double loudness;
    Signal signal;
};

using Recipes = std::vector<Recipe>;

// A layer reads {signal, gain, start}; a phrase ends in the gap between its notes and their length.
// clang-format off

Recipes Interface() {
    return {
        {"click", LIGHT, Mix({{Marimba(G5, 0.09)}, {Bubble(G5, 0.06), 0.3}, {WoodBlock(G6, 0.04), 0.25}})},
        {"clock", LIGHT, Mix({{WoodBlock(D6, 0.08)}, {WoodBlock(A5, 0.09), 0.55, 0.12}})},
        {"dialog_open", LIGHT, Mix({{Whoosh(500, 1800, 0.18), 0.5},
                                    {Phrase(Marimba, {G4, D5}, 0.07, 0.24), 1, 0.04}})},
        {"questopen", NORMAL, InRoom(Phrase(Harp, {D5, G5, A5, D6}, 0.05, 0.3))},
        {"rotate", LIGHT, Mix({{Whoosh(900, 2600, 0.11)}, {WoodBlock(E6, 0.05), 0.6, 0.07}})},
    };
}

// Layers are timed against each other, so a change to a gap or length in one usually means moving
// the start of the next. In "levelup" the horn run starts notes at 0, 0.1, 0.2 and 0.3, the last
// ends at 0.42, and the chord starts right there. In "scorebonus" the bells start at 0.27, where a
// fourth marimba note would fall with its gap of 0.09.
Recipes Rewards() {
    return {
        {"coin_collect", LIGHT, Mix({{Bell(G6, 0.08), 0.7}, {Bell(C7, 0.24), 1, 0.045}})},
        {"gem_show", NORMAL, InRoom(Phrase(Glass, {E6, A6, G6, C7, A6, E7}, 0.055, 0.28))},
        {"magic", NORMAL, InRoom(Mix({{Climb(Bell, E5, E7, 11, 0.032, 0.3)},
                                      {Whoosh(1500, 5000, 0.5), 0.35}}))},
        {"score_count", LIGHT, Climb(Marimba, G5, A6, 20, 0.05, 0.07)},
        {"scorebonus", NORMAL, InRoom(Mix({{Phrase(Marimba, {G5, E5, G5}, 0.09, 0.25)},
                                           {Phrase(Bell, {C6, E6}, 0, 0.55), 0.7, 0.27}}))},
        {"gameoverbonus", NORMAL, InRoom(Mix({{Phrase(Bell, {C6, G6, E6, A6, G6, C7}, 0.065, 0.35)},
                                              {Harp(C5, 0.7), 0.7}}))},
        {"bestmerge", NORMAL, InRoom(Mix({{Phrase(Horn, {G4, C5, E5}, 0.09, 0.14)},
                                          {Phrase(Horn, {E5, G5}, 0, 0.5), 0.7, 0.27},
                                          {Bell(G6, 0.55), 0.5, 0.27}}))},
        {"complete", NORMAL, InRoom(Mix({{Phrase(Harp, {A4, D5, G5}, 0.1, 0.35)},
                                         {Phrase(Bell, {E5, C6}, 0.015, 0.55), 0.8, 0.3}}))},
        {"levelup", NORMAL, InRoom(Mix({{Phrase(Horn, {C5, C5, E5, G5}, 0.1, 0.12)},
                                        {Phrase(Horn, {C5, G5, C6}, 0, 0.6), 0.6, 0.42},
                                        {Phrase(Bell, {E6, G6, C7}, 0.08, 0.45), 0.45, 0.5}}))},
    };
}

// In "nomove" the low horn and the marimba start at 0.18, just as the first horn ends, so the two
// horn notes do not overlap.
Recipes Setbacks() {
    return {
        {"nomove", NORMAL, Mix({{Horn(E4, 0.18)}, {Horn(C4, 0.38), 1, 0.18}, {Marimba(A3, 0.4), 0.5, 0.18}})},
        {"gameover", NORMAL, InRoom(Mix({{Phrase(Harp, {E5, D5, C5}, 0.18, 0.5)},
                                         {Phrase(Harp, {A3, E4, A4}, 0.02, 0.8), 0.7, 0.56}}))},
    };
}

// These are Mix or a bare instrument, without InRoom. In "knock" the two light wood blocks start
// at 0.08 and 0.13, while the main block of 0.14 seconds still sounds.
Recipes Moves() {
    return {
        {"pick", LIGHT, Bubble(D5, 0.1)},
        {"put", NORMAL, Mix({{Thump(E4, 0.12)}, {WoodBlock(E5, 0.05), 0.3}})},
        {"put_hex", NORMAL, Mix({{Marimba(G4, 0.18)}, {Thump(G3, 0.11), 0.6}})},
        {"shoot", LIGHT, Mix({{Sine({Hertz(A4), Hertz(A5), 0.06}, {0.16, 0.02, 22})},
                              {Whoosh(900, 3000, 0.16), 0.7}})},
        {"shoot_done", LIGHT, Mix({{WoodBlock(C5, 0.1)}, {Thump(C4, 0.09), 0.5}})},
        {"drop", NORMAL, Mix({{Thump(A3, 0.2)}, {WoodBlock(A4, 0.08), 0.5},
                              {Noise({900}, 0.8, {0.06}), 0.3}})},
        {"knock", NORMAL, Mix({{WoodBlock(D5, 0.14)}, {Thump(D3, 0.2), 0.7},
                               {Noise({2200, 900}, 0.8, {0.16}), 0.5},
                               {Phrase(WoodBlock, {A5, E5}, 0.05, 0.06), 0.25, 0.08}})},
    };
}

// In "merge2048" the bells start at 0.1, 0.17, 0.24 and 0.31 and the last ends at 0.86, close to
// the harp's end at 0.85, so both layers die away together. The gain of 1.6 in "explosion" does
// not clip by itself, as Master rescales the finished mix.
Recipes Clearings() {
    return {
        {"pop", NORMAL, Mix({{Phrase(Bubble, {C5, G5, E6}, 0.04, 0.11)}, {Noise({2500}, 1, {0.04}), 0.25}})},
        {"merge", NORMAL, Mix({{Bubble(E5, 0.13), 0.8}, {Marimba(A5, 0.3), 1, 0.055}})},
        {"merge2048", NORMAL, InRoom(Mix({{Thump(C3, 0.35), 0.9},
                                          {Phrase(Harp, {C4, G4, E5}, 0.025, 0.8), 0.6},
                                          {Phrase(Bell, {C6, E6, G6, C7}, 0.07, 0.55), 0.8, 0.1}}))},
        {"explosion", NORMAL, Mix({{Noise({1800, 260, 0.45}, 0.6, {0.65, 0.006, 32}), 1.6},
                                   {Thump(C3, 0.4), 0.6}})},
        {"star_crush", NORMAL, Mix({{Noise({3500, 1400, 0.2}, 0.9, {0.22}), 0.9},
                                    {Phrase(Glass, {A6, E6, C6}, 0.035, 0.16), 0.7}})},
        {"star_get", NORMAL, InRoom(Phrase(Bell, {A5, E6, A6}, 0.06, 0.3))},
        {"star_spawn", LIGHT, Mix({{Sine({Hertz(D5), Hertz(D6), 0.16}, {0.26, 0.06, 24})},
                                   {Glass(D7, 0.22), 0.4, 0.12}})},
    };
}

// In "water_levelcomplete" the harp and the glass share the start 0.58, between the start of the
// last marimba note at 0.44 and its end at 0.79, so there is no hole between tune and chord.
Recipes Water() {
    return {
        {"water_tubeclick", LIGHT, Glass(E6, 0.16)},
        {"water_pouring01", LIGHT, Pour(G4, E5, 0.72)},
        {"water_pouring02", LIGHT, Pour(E4, A5, 1.42)},
        {"water_bottle_show", LIGHT, Mix({{Phrase(Glass, {G5, C6, D6, G6}, 0.07, 0.22)},
                                          {Whoosh(600, 1600, 0.3), 0.4}})},
        {"water_bottle_complete", NORMAL,
         InRoom(Mix({{Bubble(C5, 0.1)},
                     {Phrase(Glass, {C6, G6}, 0.09, 0.45), 0.8, 0.08}}))},
        {"water_levelcomplete", NORMAL,
         InRoom(Mix({{Phrase(Marimba, {C5, E5, G5, A5, G5}, 0.11, 0.35)},
                     {Phrase(Harp, {C4, G4, E5}, 0.02, 0.8), 0.5, 0.58},
                     {Phrase(Glass, {C6, E6, G6, C7}, 0.06, 0.6), 0.6, 0.58}}))},
    };
}

// clang-format on

/// Numbered clips: each is one step of the scale above the one before, and a bonus also one note longer.
Recipes Ladders() {
    // The last number of each ladder; raising one adds clips with higher notes.
    constexpr int LAST_BONUS = 4;
    constexpr int LAST_MERGE = 9;
    constexpr int LAST_STAR = 9;

    Recipes recipes;
    for (int n = 1; n <= LAST_BONUS; ++n) {
        // bonus_1 climbs 3 notes, from 1 step above E5 to 2 above G5; bonus_4 climbs 6, from 4
        // above E5 to 8 above G5. The top rises twice as fast as the bottom, so the span widens
        // too. With n from 1 the count stays above the 2 that Climb needs.
        const Signal run = Climb(Bell, Above(E5, n), Above(G5, 2 * n), n + 2, 0.06, 0.33);
        recipes.push_back(
            {"bonus_" + std::to_string(n), NORMAL, InRoom(Mix({{run}, {Harp(Above(E4, n), 0.4), 0.5}}))});
    }
    for (int n = 1; n <= LAST_MERGE; ++n) {
        const Signal merge = Mix({{Bubble(Above(D4, n), 0.08), 0.5}, {Harp(Above(G4, n), 0.28), 1, 0.03}});
        recipes.push_back({"merge_" + std::to_string(n), NORMAL, merge});
    }
    // Stars count from 0, unlike the other two ladders, so this makes ten clips, star_0 to star_9,
    // and star_0 sits on E5 and A5 themselves.
    for (int n = 0; n <= LAST_STAR; ++n) {
        const Signal star = Mix({{Bell(Above(E5, n), 0.3)}, {Glass(Above(A5, n), 0.18), 0.35, 0.07}});
        recipes.push_back({"star_" + std::to_string(n), NORMAL, star});
    }
    return recipes;
}

}  // namespace

// Clips come out in the order of the groups. A std::range_error from Master is not caught here, so
// one recipe that would clip ends the whole run with no clips returned.
std::vector<Clip> MakeClips() {
    std::vector<Clip> clips;
    for (const auto group : {Interface, Rewards, Setbacks, Moves, Clearings, Water, Ladders}) {
        for (Recipe& recipe : group()) {
            // The recipes are temporary, so the signal is moved into Master, which takes it by
            // value, instead of copying all its samples.
            clips.push_back({recipe.name, Master(std::move(recipe.signal), recipe.loudness)});
        }
    }
    return clips;
}

}  // namespace sounds
