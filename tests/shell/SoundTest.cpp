/*
 * Checks the sound manager through what a player on a blank stage hears: loops end one per stop
 * call, a timed effect shuts others out until its time is up, and the settings switch mutes loops
 * and music even across a relaunch.
 */
#include <gtest/gtest.h>

#include "game/shell/SoundManager.h"
#include "game/shell/settings/ButtonLayer.h"
#include "ui/Props.h"

namespace tansyfold {
namespace {

TEST(Sound, LoopsOfOneFileStopOneAtATime) {
    BlankStage player;
    for (const char* file : {"doudou.mp3", "doudou.mp3", "chuxian.mp3"}) sound().playLoopEffect(file);
    // The first stop leaves one doudou.mp3 and chuxian.mp3, the second leaves chuxian.mp3 alone,
    // and the third finds no match and must not touch it.
    for (const std::size_t left : {2, 1, 1}) {
        sound().stopLoopEffect("doudou.mp3");
        EXPECT_EQ(player.loops().size(), left);
    }
}

TEST(Sound, ATimedEffectKeepsEveryOtherOutForItsTime) {
    BlankStage player;
    sound().playTimeEffect("doudou.mp3", 1);
    // The tries come 0.55 and 1.1 seconds after the start, one inside the effect's second and one
    // past it.
    for (const int heard : {0, 1}) {
        player.wait(0.55);
        sound().playTimeEffect("chuxian.mp3", 1);
        EXPECT_EQ(player.heard("chuxian.mp3"), heard);
    }
}

TEST(Sound, TheSwitchInTheSettingsColumnSilencesEverythingAndIsKept) {
    BlankStage player;
    const auto unfold = [&] {
        EXPECT_FALSE(ButtonLayer::getInstance().visible());
        ButtonLayer::getInstance().setVisible(true);
        player.wait(0.5);
        player.tap("set_on");
        player.wait(0.5);
    };
    // This loop starts before the switch is touched, so the empty list below shows that running
    // loops stop too.
    sound().playLoopEffect("chuxian.mp3");
    unfold();
    player.gallery("shell/settings");
    player.tap("music_on");
    EXPECT_TRUE(player.loops().empty());
    EXPECT_EQ(player.musicVolume(), 0);

    player.relaunch();
    player.journal().events.clear();
    player.wait(8);
    sound().playBgSoundAD();
    EXPECT_EQ(player.musicVolume(), 0);
    EXPECT_EQ(player.heard("doudou.mp3"), 0);

    unfold();
    player.tap("music_off");
    EXPECT_EQ(player.musicVolume(), 1);
    EXPECT_EQ(player.saved("sound_flag"), 1);
    player.tap(kPlainWindow.centre());
    player.wait(0.5);
    EXPECT_FALSE(player.find("music_on")) << "a touch beside the column folds it";
}

}  // namespace
}  // namespace tansyfold
