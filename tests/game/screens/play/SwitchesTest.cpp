/*
 * Plays levels with the cheat code, the cheat switch, the debug switch or the fun-fact setting
 * turned on, and checks what pulses, shows or gets logged. The switches are set after `start` and
 * before the level is entered, while the story file and its setting are put in place before
 * `start`. What pulses is found by comparing picture widths over a few moments.
 */
#include "game/utils/Secret.hpp"
#include "tests/game/screens/play/PlayTest.hpp"

#include <set>

namespace {

using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

/// What the developers' switches and the fun-fact setting do to a level.
class PlaySwitches : public support::PlayTest {
protected:
    /// The names of the scene's pictures whose size is changing.
    std::set<std::string> pulsing() {
        const drive::Query pictures{.className = "Image", .within = "Scene"};
        const auto before = game().findAll(pictures);
        std::set<std::string> names;
        // Three looks, 0.1 s apart, catch a picture that happens to be back at its first width at
        // one of them. Pictures are paired by index, so the scene's list must not lose or reorder
        // pictures meanwhile.
        for (int look = 0; look < 3; ++look) {
            game().wait(0.1);
            const auto now = game().findAll(pictures);
            for (std::size_t index = 0; index < before.size(); ++index)
                if (now.at(index).bounds.width != before[index].bounds.width)
                    names.insert(now[index].name);
        }
        return names;
    }

    bool showsBackground(const std::string& texture) { return game().shows({.texture = texture, .within = "Scene"}); }
};

TEST_F(PlaySwitches, TheCheatCodeMakesTheAskedItemsPulseUntilTheyAreFound) {
    start();
    game::utils::Secret::cheat = true;
    enterFreePlay("easy");
    player().begin();
    EXPECT_THAT(pulsing(), UnorderedElementsAreArray(player().asked()));
    player().find(2);
    game().wait(4);
    // Both sides are read anew after the two finds, so a found picture that still pulses fails the
    // comparison.
    EXPECT_THAT(pulsing(), UnorderedElementsAreArray(player().asked()));
}

TEST_F(PlaySwitches, TheCheatSwitchPlaysTheSecondSceneUnseenAndWithoutHurry) {
    start();
    Root::inst->cheatMode = true;
    enterFreePlay("hard");
    player().begin();
    EXPECT_FALSE(showsBackground("bg0"));
    // `value()` throws if the background is absent, so this proves that it is in the scene and
    // fully transparent.
    EXPECT_EQ(game().find({.texture = "bg1", .within = "Scene"}).value().alpha, 0);
    game().wait(245);
    EXPECT_EQ(player().find(1), 1);
}

TEST_F(PlaySwitches, TheDebugSwitchStartsAHardRandomLevelAtOnceWithALargerBonusRound) {
    start();
    Root::inst->debugMode = true;
    enterCampaign(0);
    ASSERT_TRUE(game().waitFor({.className = "GuessItem"}));
    EXPECT_FALSE(shows("LevelDescriptionOverlay"));
    EXPECT_TRUE(logged("Game StartHOLevel 1 hard random"));
    player().begin();
    EXPECT_EQ(pulsing().size(), 9u);
    player().find(9);
    player().enterBonusRound();
    EXPECT_EQ(player().asked().size(), 2u);
}

TEST_F(PlaySwitches, FunFactsAreEachToldOnceWhateverTheLevel) {
    setConfig("//story_fun_fact_mode", "true");
    replaceFile(std::string(setFolder) + "data/story.xml",
                "<stories><story level='a'><content>Fact A</content></story>"
                "<story level='b'><content>Fact B</content></story>"
                "<story level='c'><content>Fact C</content></story></stories>");
    start();
    std::vector<std::string> told;
    for (int visit = 0; visit < 3; ++visit) {
        enterFreePlay("easy");
        ASSERT_TRUE(game().waitFor({.text = "Fact"}));
        told.push_back(game().find({.text = "Fact"})->text.value_or(""));
    }
    // The order is free but a repeat fails: A, B, A lacks C.
    EXPECT_THAT(told, UnorderedElementsAre("Fact A", "Fact B", "Fact C"));
}

} // namespace
