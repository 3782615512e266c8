/*
 * Drives a simulated game frame by frame and checks what its music and sound effects leave
 * audible. The fixture brings the game to its menu with the tune at rest. Tests then call the two
 * players and compare the voices of the simulated audio host, in the order they were started, with
 * volumes as whole percentages.
 */
#include "framework/small_game.h"

#include "framework/depositary/depositary_manager.h"
#include "framework/media/music.h"
#include "framework/media/sound.h"

namespace scurrabel {
namespace {

struct Audible : SmallGame {
    /// The menu's tune is then playing at the level 0.45.
    void SetUp() override {
        launch();
        music().setVolume(0.45);
        game->frames(60);
    }

    static ZelkinGameFrameworkMusic& music() { return framework().music(); }
    static ZelkinGameFrameworkSound& effects() { return framework().sound(); }
    static std::optional<Sound> media(std::string_view name) { return framework().depositary().getMedia({}, name); }

    const SimulatedAudio::Playing& newestVoice() { return *game->host.audio().played.back(); }
    /// The name and volume of every voice that has not ended.
    Names sounding() {
        Names voices;
        for (const auto& voice : game->host.audio().played)
            if (voice->sounding)
                voices.push_back(join(" ", voice->name, roundHalfUp(voice->transform.volume * 100)));
        return voices;
    }
};

// One voice is left after 26 frames, so the old tune has ended while the new one is still rising
// from 35 to 45. Asking for the track already playing starts no further voice.
TEST_F(Audible, TracksCrossFadeAndThenTheFaderRests) {
    music().play(media("March"), -1, 0, 1, 25);
    game->frames(26);
    EXPECT_THAT(sounding(), ElementsAre("March 35"));
    game->frames(2);
    EXPECT_THAT(sounding(), ElementsAre("March 45"));
    game->host.logLines.clear();
    game->frames(10);
    EXPECT_EQ(timesLogged("Sound March"), 0);

    music().play(media("March"), -1, 0, 1, 10);
    EXPECT_EQ(music().lastTrackVolume(), 0.45);
    EXPECT_EQ(game->host.audio().played.size(), 2u);

    music().play(std::nullopt);
    game->frames(60);
    EXPECT_THAT(sounding(), IsEmpty());
}

// Muting lowers the voice to 0 without ending it. The count of 1 at the end shows that the same
// voice came back.
TEST_F(Audible, MutedMusicComesBackAtTheLevelThatWasSet) {
    game->deactivate();
    EXPECT_THAT(sounding(), ElementsAre("Tune 0"));
    game->activate();
    game->frames(60);
    EXPECT_THAT(sounding(), ElementsAre("Tune 45"));

    music().setMusic(false);
    game->deactivate();
    game->activate();
    game->frames(60);
    EXPECT_THAT(sounding(), ElementsAre("Tune 0"));
    music().setMusic(true);
    game->frames(60);
    EXPECT_THAT(sounding(), ElementsAre("Tune 45"));
    EXPECT_EQ(game->host.audio().played.size(), 1u);
}

TEST_F(Audible, TheSwitchesOutlastARestart) {
    music().setMusic(false);
    effects().setSound(false);
    launch();
    EXPECT_TRUE(effects().play(media("Bang")));
    EXPECT_THAT(sounding(), ElementsAre("Tune 0", "Bang 0"));
}

TEST_F(Audible, TheEffectsVolumeAppliesWhenItIsSet) {
    effects().play(media("Bang"), {}, 0, 0.8);
    effects().setVolume(0.5);
    effects().play(media("Bang"));
    EXPECT_THAT(sounding(), ElementsAre("Tune 45", "Bang 40", "Bang 50"));
    effects().setSound(false);
    effects().setSound(true);
    EXPECT_THAT(sounding(), ElementsAre("Tune 45", "Bang 40", "Bang 50"));
}

// A busy channel answers false but remembers the request: Click takes over its 0.5, and activation
// starts Bang.
TEST_F(Audible, ANamedChannelHoldsOneSoundAndActivationRestartsIt) {
    EXPECT_TRUE(effects().play(media("Click"), "gate"));
    EXPECT_FALSE(effects().play(media("Bang"), "gate", 0, 0.5));
    EXPECT_THAT(sounding(), ElementsAre("Tune 45", "Click 50"));
    game->deactivate();
    game->frames(60);
    EXPECT_THAT(sounding(), ElementsAre("Tune 0"));
    game->activate();
    EXPECT_THAT(sounding(), ElementsAre(testing::_, "Bang 50"));

    game->frames(31);
    EXPECT_TRUE(effects().play(media("Click"), "gate"));
    game->frames(6);
    EXPECT_FALSE(effects().play(media("Bang"), "gate", 0, 1, true));
    // Six frames at sixty a second are 100 ms, the point where the new voice begins.
    EXPECT_NEAR(newestVoice().start, 100, 1);
    game->frames(100);
    EXPECT_THAT(sounding(), ElementsAre("Tune 45", "Bang 100"));
    effects().stopAllSounds();
    effects().activate(true);
    EXPECT_THAT(sounding(), ElementsAre("Tune 45"));
}

} // namespace

} // namespace scurrabel
