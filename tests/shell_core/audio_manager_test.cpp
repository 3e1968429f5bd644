/*
 * Checks which clips AudioManager hands to the engine, by comparing the names the fixture records
 * in audio.played with the files in the Audios folder. PlayEverything calls the play operations
 * through member pointers, and the tests run it with the sound on, with it off and with no clips
 * to find. The last test calls single operations to pin down how a number outside a series is
 * mapped to a clip.
 */
#include "shell/core/audio_manager.h"

#include <set>

#include "shell/core/user_data.h"
#include "tests/support/engine_fixture.h"

namespace {

using testing::ElementsAre;

using AudioManagerTest = EngineFixture;

void PlayEverything() {
    using A = AudioManager;
    const A& manager = A::Instance();
    for (const auto play :
         {&A::PlayClick,         &A::PlayDialogOpen, &A::PlayQuestOpen,     &A::PlayCoinGet,
          &A::PlayGemShow,       &A::PlayBest,       &A::PlayScoreCounting, &A::PlayGameOverBonus,
          &A::PlayScoreBonus,    &A::PlayGameOver,   &A::PlayNoMove,        &A::PlayMagic,
          &A::PlayLevelUp,       &A::PlayClock,      &A::PlayComplete,      &A::PlayPick,
          &A::PlayPut,           &A::PlayPutHex,     &A::PlayRotate,        &A::PlayShoot,
          &A::PlayShootHit,      &A::PlayDropHit,    &A::PlayKnock,         &A::PlayPop,
          &A::PlayExplosion,     &A::PlayMerge2048,  &A::PlayTubeClick,     &A::PlayBottleComplete,
          &A::PlayLevelComplete, &A::PlayBottleShow, &A::PlayStarCrush,     &A::PlayStarGet,
          &A::PlayStarSpawn}) {
        (manager.*play)();
    }
    // Numbered operations get 0 to 9, which covers the longest series; numbers outside a shorter
    // one repeat its nearest clip.
    for (const auto play :
         {&A::PlayMerge, &A::PlayMergeNumber, &A::PlayCombo, &A::PlayPouring, &A::PlayStarCombo}) {
        for (int number = 0; number <= 9; ++number) {
            (manager.*play)(number);
        }
    }
}

TEST_F(AudioManagerTest, TheOperationsReachEveryPackagedClip) {
    PlayEverything();
    std::set<std::string> packaged;
    for (const std::string& name : resources.List("Audios")) {
        packaged.insert("Audios/" + name);
    }
    // Without this check an unreadable folder would compare two empty sets and pass.
    ASSERT_FALSE(packaged.empty());
    // The set drops repeats, since several numbers share a clip, and the comparison fails for a
    // packaged clip that no operation plays.
    EXPECT_EQ(std::set(audio.played.begin(), audio.played.end()), packaged);
}

TEST_F(AudioManagerTest, NothingPlaysWithTheSoundOffOrWithoutTheClip) {
    UserData::SetSoundEnable(false);
    PlayEverything();

    // The sound goes back on first, so that the missing folder is the only cause of the silence
    // that follows.
    UserData::SetSoundEnable(true);
    resources = Resources("/no/such/folder");
    Relaunch();
    PlayEverything();
    EXPECT_THAT(audio.played, ElementsAre());
}

TEST_F(AudioManagerTest, NumbersBeyondTheClipsTakeTheNearest) {
    const AudioManager& manager = AudioManager::Instance();
    // 0 and 7 lie on either side of bonus_1 to bonus_4, so they play those two ends.
    manager.PlayCombo(0);
    manager.PlayCombo(7);
    manager.PlayMergeNumber(12);
    manager.PlayStarCombo(-3);
    manager.PlayStarCombo(10);
    manager.PlayPouring(1);
    EXPECT_THAT(audio.played, ElementsAre("Audios/bonus_1", "Audios/bonus_4", "Audios/merge_9",
                                          "Audios/star_1", "Audios/water_pouring01"));
}

}  // namespace
