#pragma once

#include <algorithm>
#include <ostream>

#include "games/number2048/rules/drop2048_config.h"
#include "games/number2048/rules/shoot2048_config.h"
#include "shell/core/number_text.h"
#include "tests/number2048/board_picture.h"
#include "tests/support/app_fixture.h"
#include "tests/support/players/number_player.h"

struct GameUnderTest {
    const char* scene;
    const char* id;
    BoardShape shape;

    friend std::ostream& operator<<(std::ostream& out, const GameUnderTest& game) {
        return out << game.scene;
    }
};

inline constexpr GameUnderTest VADIV{"Shoot2048", "Shoot_2048", Shoot2048Config::SHAPE};
inline constexpr GameUnderTest DROP{"Drop2048", "Drop_2048", Drop2048Config::SHAPE};

/// The app in one of the number games, played by pointer.
class NumberFixture : public AppFixture {
protected:
    explicit NumberFixture(const GameUnderTest& game) : game(game) {}

    bool IsDrop() const { return game.shape.gravity == Gravity::DOWN; }
    std::string Key(const std::string& prefix) const { return prefix + game.id; }
    std::string StatsKey(const std::string& prefix) const { return IsDrop() ? prefix : Key(prefix); }
    std::string StoredText(const std::string& prefix) { return GetStore().GetString(Key(prefix)); }
    int StoredInt(const std::string& prefix) { return GetStore().GetInt(Key(prefix)); }
    int Coins() { return GetStore().GetInt("KEY_GOODS_COIN", 300); }
    void SetCoins(int coins) { GetStore().SetInt("KEY_GOODS_COIN", coins); }

    /// Stores a game after the guide, with a block of `power` to play, in the middle, and then a 2.
    void Save(const Picture& board, int power) {
        GetStore().SetInt(Key("KEY_GUIDE_DONE_"), 1);
        GetStore().SetInt(Key("KEY_GAMEOVER_"), 0);
        GetStore().SetString(Key("KEY_BOARD_"),
                             JoinInts(NumberBoard::ToTriples(BlocksOf(board, game.shape))));
        GetStore().SetString(Key("KEY_NEXT_INFO_"), std::to_string(power) + (IsDrop() ? ",2,1" : ",1"));
    }

    /// Launches into the game, ready for a move.
    void Enter() {
        Launch(game.scene);
        RunFrames(2);
        TapToPlay();
        TakeSounds();
    }

    void Continue(const Picture& board, int power) {
        Save(board, power);
        Enter();
    }

    void TapToPlay() {
        if (Has("pauseLayer")) Press("OnTapPauseLayer");
    }

    /// Plays a whole turn, up to its save or until its dialog has come in.
    void Turn(int col) {
        player.Play(col);
        Settle();
    }

    void Settle() {
        player.Settle();
        Wait(player.TopDialog() ? 0.6 : 0.1);
    }

    void Open(const char* button) {
        Press(button);
        Wait(0.6);
    }

    Picture Board() const { return PictureOf(player.Game().Board(), game.shape); }
    bool TakesMoves() const { return player.Game().PlayableBlock() != nullptr; }

    GameUnderTest game;
    NumberPlayer player{*this};
};

class Vadiv : public NumberFixture {
protected:
    Vadiv() : NumberFixture(VADIV) {}
};

class Drop : public NumberFixture {
protected:
    Drop() : NumberFixture(DROP) {}
};

/// For what the two games do alike.
class BothGames : public NumberFixture, public testing::WithParamInterface<GameUnderTest> {
protected:
    BothGames() : NumberFixture(GetParam()) {}

    /// A picture drawn as Vadiv's stacks hang, turned over for Drop.
    Picture Stacks(Picture picture) const {
        if (IsDrop()) std::reverse(picture.begin(), picture.end());
        return picture;
    }

    /// Stores a game that a move into column 0 loses.
    void SaveLastMove() {
        Save(IsDrop() ? Picture{"3", "2", "3", "2", "3"}
                      : Picture{"23232", "32323", "23232", "32323", "23232", "32323", ".3232"},
             7);
    }

    void Lose() {
        SaveLastMove();
        Enter();
        Turn(0);
    }
};
