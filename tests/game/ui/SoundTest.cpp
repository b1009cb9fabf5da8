/*
 * Checks music, effects and narration through two views of the same game. The list of taken sounds
 * shows how often a sound was started, while the channels of the mixer show what is still playing,
 * how loudly and from where. Stored switches and the device are set before start, and a further
 * start in the same test brings up the game for another device.
 */
#include "game/Root.hpp"
#include "game/ui/Narration.hpp"
#include "game/ui/SoundManager.hpp"
#include "runtime/audio/Mixer.hpp"
#include "runtime/motion/Tween.hpp"
#include "tests/support/GameTest.hpp"

namespace game::ui {
namespace {

using runtime::audio::Channel;
using testing::ElementsAre;
using testing::IsEmpty;

class SoundTest : public support::GameTest {
protected:
    static SoundManager& sound() { return *SoundManager::inst; }

    // Gives one entry for each channel, so a sound that runs twice at once shows as two.
    static std::vector<Channel*> playing(const std::string& name) {
        std::vector<Channel*> found;
        for (const auto& channel : runtime::audio::Mixer::current().channels())
            if (channel->playing() && channel->soundName() == name)
                found.push_back(channel);
        return found;
    }
};

TEST_F(SoundTest, TheMusicStartsOnceAndIsOnlyFadedInOrSilenced) {
    // Switched off, the music still starts, but at volume 0; switching it on then only has to
    // raise the volume.
    store("musicOn", false);
    start();
    EXPECT_EQ(sound().menuMusic->volume(), 0);

    Root::inst->toggleMusic(true);
    game().wait(0.5);
    EXPECT_GT(sound().menuMusic->volume(), 0);
    game().suspend();
    game().wait(1);
    EXPECT_EQ(sound().menuMusic->volume(), 0);

    game().resume();
    game().wait(0.5);
    // Stops the fade partway, so the next call must finish it up to 0.4 on the channel that is
    // already running.
    stopAllTweens();
    sound().playMenuMusic();
    game().wait(1.6);
    EXPECT_DOUBLE_EQ(sound().menuMusic->volume(), 0.4);
    EXPECT_THAT(game().takeSounds(), ElementsAre("menuLoop"));

    // With true the loop is started afresh, yet the old channel must not go on beside it.
    sound().playMenuMusic(true);
    EXPECT_THAT(game().takeSounds(), ElementsAre("menuLoop"));
    EXPECT_EQ(playing("menuLoop").size(), 1u);
}

TEST_F(SoundTest, ALoopCanAlwaysBeStoppedAndNothingStartsWithTheSoundOff) {
    start();
    sound().playTicTac();
    // A second call must not open a second channel, or a single stop would leave one loop running.
    sound().playTicTac(0.5);
    game().wait(5);
    EXPECT_EQ(playing("tictac").size(), 1u);
    sound().stopTicTac();
    EXPECT_THAT(playing("tictac"), IsEmpty());

    Root::inst->toggleSoundFX(false);
    // Clears the list, so that the check below covers just the two calls that follow.
    game().takeSounds();
    sound().playClick();
    sound().playWinningLoop();
    EXPECT_THAT(game().takeSounds(), IsEmpty());
}

TEST_F(SoundTest, ANarrationFollowsTheSoundSwitchPausesWithTheGameAndYieldsToTheNext) {
    useDevice("android-phone");
    store("soundOn", false);
    start();
    Narration& narration = *Narration::getInstance();
    narration.tryAndPlayIntro();
    game().wait(1);
    ASSERT_EQ(playing("synopsis").size(), 1u);
    EXPECT_EQ(playing("synopsis")[0]->volume(), 0);
    Root::inst->toggleSoundFX(true);
    EXPECT_EQ(playing("synopsis")[0]->volume(), 1);

    game().suspend();
    game().wait(3);
    EXPECT_THAT(playing("synopsis"), IsEmpty());
    game().resume();
    // There is no narration for this level, so the synopsis goes on from where it was suspended:
    // one second in, about 1000, with the three suspended seconds not counted.
    narration.tryAndPlayLevel(999);
    ASSERT_EQ(playing("synopsis").size(), 1u);
    EXPECT_NEAR(playing("synopsis")[0]->position(), 1000, 50);

    // This level has a narration of its own, which takes the place of the synopsis.
    narration.tryAndPlayLevel(0);
    game().frame();
    EXPECT_TRUE(playing("synopsis").empty() && playing("Scene0").size() == 1);
    EXPECT_TRUE(game().waitUntil([&] { return !narration.isPlaying; }, 90));

    useDevice("desktop");
    start();
    Narration::getInstance()->tryAndPlayIntro();
    game().wait(1);
    // On this device the intro starts nothing, which leaves the menu music alone in the list.
    EXPECT_THAT(game().takeSounds(), ElementsAre("menuLoop"));
}

} // namespace
} // namespace game::ui
