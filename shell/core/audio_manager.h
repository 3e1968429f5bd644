#pragma once

#include <string>
#include <vector>

#include "engine/scene/service.h"

/// Plays the sound effects, each over whatever is playing, while the player's sound switch is on.
class AudioManager : public Service<AudioManager> {
public:
    AudioManager();

    /// Installs the service at its first use.
    static AudioManager& Instance() { return Install(); }

    // Buttons, dialogs and rewards
    void PlayClick() const { Play("click"); }
    void PlayDialogOpen() const { Play("dialog_open"); }
    void PlayQuestOpen() const { Play("questopen"); }
    void PlayCoinGet() const { Play("coin_collect"); }
    void PlayGemShow() const { Play("gem_show"); }
    void PlayBest() const { Play("bestmerge"); }
    void PlayScoreCounting() const { Play("score_count"); }
    void PlayGameOverBonus() const { Play("gameoverbonus"); }
    void PlayScoreBonus() const { Play("scorebonus"); }
    void PlayGameOver() const { Play("gameover"); }
    void PlayNoMove() const { Play("nomove"); }
    void PlayMagic() const { Play("magic"); }
    void PlayLevelUp() const { Play("levelup"); }
    void PlayClock() const { Play("clock"); }
    void PlayComplete() const { Play("complete"); }

    // The boards
    void PlayPick() const { Play("pick"); }
    void PlayPut() const { Play("put"); }
    void PlayPutHex() const { Play("put_hex"); }
    void PlayRotate() const { Play("rotate"); }
    void PlayShoot() const { Play("shoot"); }
    void PlayShootHit() const { Play("shoot_done"); }
    void PlayDropHit() const { Play("drop"); }
    void PlayKnock() const { Play("knock"); }
    void PlayPop() const { Play("pop"); }
    void PlayExplosion() const { Play("explosion"); }
    void PlayMerge2048() const { Play("merge2048"); }
    void PlayMerge(int /*number*/) const { Play("merge"); }
    /// One of nine clips; a number beyond them takes the nearest.
    void PlayMergeNumber(int number) const;
    /// One of four clips; a bonus beyond them takes the nearest.
    void PlayCombo(int bonus) const;

    // The water sort
    void PlayPouring(int height) const { Play(height == 1 ? "water_pouring01" : "water_pouring02"); }
    void PlayTubeClick() const { Play("water_tubeclick"); }
    void PlayBottleComplete() const { Play("water_bottle_complete"); }
    void PlayLevelComplete() const { Play("water_levelcomplete"); }
    void PlayBottleShow() const { Play("water_bottle_show"); }

    // Stars
    void PlayStarCrush() const { Play("star_crush"); }
    void PlayStarGet() const { Play("star_get"); }
    void PlayStarSpawn() const { Play("star_spawn"); }
    /// A negative combo counts as 1; above 9 there is no clip.
    void PlayStarCombo(int combo) const;

    // The app has no music, so its music button has nothing to start or stop.
    void PlayBgm() const {}
    void Stop1010Bgm() const {}

private:
    void Play(const std::string& clip) const;

    /// The names of the packaged clips, sorted. Any other plays nothing.
    std::vector<std::string> soundDic;
};
