/*
 * Checks the mixer-based sound output with SDL's dummy driver, so no real device is needed. The
 * driver hint must be set before a sound opens the device, and its override priority beats the
 * environment variable.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/desktop/mixer_audio.h"
#include "tests/support/engine_fixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using AudioTest = EngineFixture;

TEST_F(AudioTest, ClipsPlayAndAMissingOneIsReportedOnce) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    MixerAudio speaker(resources);
    for (const char* clip : {"Audios/gameover", "Audios/none", "Audios/levelup", "Audios/none"}) {
        speaker.Play(clip);
    }
    EXPECT_NE(Mix_GetChunk(0), nullptr);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Audios/none")));
}

TEST_F(AudioTest, TheDeviceClosesAfterALongSilenceAndOpensForTheNextSound) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    MixerAudio speaker(resources);
    for (int round = 0; round < 2; ++round) {
        speaker.Play("Audios/gameover");
        speaker.Advance(10);
        EXPECT_NE(Mix_GetChunk(0), nullptr);
        // Ten seconds after the sound the device is still open, after twenty it is closed. The
        // second round shows that Play opens it again.
        speaker.Advance(10);
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0U);
    }
}

TEST_F(AudioTest, WithoutADeviceTheAppIsSilent) {
    // No driver has this name, so opening fails; two sounds leave one debug line and no error.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "absent", SDL_HINT_OVERRIDE);
    MixerAudio speaker(resources);
    speaker.Play("Audios/click");
    speaker.Play("Audios/click");
    EXPECT_THAT(log.debug, ElementsAre(HasSubstr("silent")));
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

}  // namespace
