/*
 * Checks the rules of play by themselves, with no game running: stars, coins, tap targets, the
 * layout of the panel, and how scenes, hidden names and stories are read or drawn. Most tests are
 * tables or small documents built in place, with values chosen on both sides of a limit. Where
 * chance is involved, it is given a fixed seed.
 */
#include "game/screens/play/Rules.hpp"
#include "game/screens/play/Stories.hpp"
#include "game/ui/panel/GuessItem.hpp"
#include "game/ui/panel/PanelLayout.hpp"
#include "game/vo/SceneData.hpp"

#include <gmock/gmock.h>
#include <pugixml.hpp>

#include <set>

namespace game::screens::play {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// Normal and hard go by score alone: at 150 points a find, 1500 is ten finds and 1800 twelve, and
// hard needs 2700, twelve at 225. Easy ignores the score and counts wrong taps: one still gives
// three stars, two or three give two, and four give one.
TEST(PlayRules, StarsComeFromTheScoreAgainstTheClockAndFromWrongTapsWithoutIt) {
    const struct {
        const char* difficulty;
        int score, wrongTaps, stars;
    } cases[] = {{"normal", 1350, 0, 1}, {"normal", 1499, 0, 1}, {"normal", 1500, 9, 2}, {"normal", 1799, 0, 2},
                 {"normal", 1800, 9, 3}, {"hard", 2699, 0, 2},   {"hard", 2700, 0, 3},   {"easy", 0, 1, 3},
                 {"easy", 9999, 2, 2},   {"easy", 0, 3, 2},      {"easy", 9999, 4, 1}};
    for (const auto& [difficulty, score, wrongTaps, stars] : cases)
        EXPECT_EQ(Rules::of("text", difficulty, false).starsFor(score, wrongTaps), stars) << difficulty << score;
}

TEST(PlayRules, CoinsAreRoundedAndSmallItemsGrowByWhatTheyLack) {
    // 12.5 rounds up to 13, while 12.49 gives 12 and 0.49 gives none.
    EXPECT_THAT((std::array{coinsFor(1250), coinsFor(1249), coinsFor(49)}), ElementsAre(13, 12, 0));
    // The width of 20 lacks 55 and grows by that much on each side, from 45 to 175. The height of
    // 80 is above 75 and stays.
    EXPECT_EQ(hitBox({100, 100, 20, 80}, 75), (Rect{45, 100, 130, 80}));
}

TEST(PlayRules, ATapFindsThePictureItHitsAndBetweenPicturesTheNearestSmallItem) {
    // Items of the first scene, in its own pixels.
    const Rect key{573, 847, 96, 44}, horn{724, 983, 102, 92}, snake{370, 1078, 85, 83}, worm{440, 1191, 86, 59},
        strawberry{892, 855, 44, 17};
    constexpr std::optional<std::size_t> none;
    const struct {
        const char* what;
        // Each target is a picture's box and whether it is still asked. A tap on a picture that is
        // not asked finds nothing.
        std::vector<TapTarget> targets;
        Point tap;
        /// `ScreenFit::smallestHit` of the device.
        double smallestHit, sceneScale;
        // The index into the targets. Between the two small boxes a tap at x 32 is 27 from the
        // first centre and 13 from the second, so the second one is found.
        std::optional<std::size_t> found;
    } cases[] = {
        {"the horn on an iPad", {{key, true}, {horn, false}}, horn.centre(), 49.5, 1690.0 / 1648, none},
        {"the horn, asked, on an iPad", {{key, true}, {horn, true}}, horn.centre(), 49.5, 1690.0 / 1648, 1},
        {"the worm on a phone", {{snake, true}, {worm, false}}, worm.centre(), 78.75, 0.9, none},
        {"the worm on a tablet", {{snake, true}, {worm, false}}, worm.centre(), 42, 1584.0 / 1648, none},
        {"beside the strawberry", {{key, true}, {strawberry, true}}, {strawberry.right() + 10, 860}, 30, 0.4, 1},
        {"beside the strawberry, which is found", {{strawberry, false}}, {strawberry.right() + 10, 860}, 30, 0.4, none},
        {"between two small boxes", {{{0, 0, 10, 10}, true}, {{40, 0, 10, 10}, true}}, {32, 5}, 30, 0.4, 1},
        {"on two pictures", {{{0, 0, 100, 100}, true}, {{60, 0, 100, 100}, true}}, {90, 50}, 30, 0.4, 1},
        {"on nothing", {{key, true}}, {20, 20}, 30, 0.4, none},
    };
    // The smallest hit is a size on the screen, and the boxes are in scene pixels, so it is
    // converted first: 30 at a scale of 0.4 becomes 75.
    for (const auto& [what, targets, tap, smallestHit, sceneScale, found] : cases)
        EXPECT_EQ(tapTarget(targets, tap, minHitSize(smallestHit, sceneScale)), found) << what;
}

TEST(PlayRules, HitBoxesKeepTheirSizeOnTheScreen) {
    EXPECT_DOUBLE_EQ(minHitSize(30, 0.4), 75);
    // Multiplied back by its scale, the size comes to the same 49.5 on the screen at both zooms.
    EXPECT_DOUBLE_EQ(minHitSize(49.5, 2) * 2, minHitSize(49.5, 1690.0 / 1648) * 1690.0 / 1648);
}

TEST(PanelLayout, SharesOutTheRoomBelowTheScene) {
    const ui::panel::PanelLayout layout({0, 659, 480, 141}, 9, true);
    EXPECT_THAT(
        (std::array{layout.itemSize, layout.progBarY, layout.progBarHei, layout.lowerTop, layout.captionY,
                    layout.valueY, layout.captionSize, layout.valueSize, layout.gearSize, layout.hintButtonHei}),
        ElementsAre(46, 718, 10, 729, 732, 747, 16, 36, 57, 48));
    // These are centres: nine tiles of 46 start at 6 and 422, 52 apart, and half a tile is added.
    // When one is gone, the eight left close up at the same spacing.
    EXPECT_THAT((std::array{layout.dealtX(0), layout.dealtX(8), layout.closedX(0, 8), layout.closedX(7, 8)}),
                ElementsAre(6 + 23, 422 + 23, 61, 425));

    // At the design's shape a width of 1536 would get about 451 of height. With only 358 the hint
    // button must still end above the bottom.
    const ui::panel::PanelLayout cramped({0, 1690, 1536, 358}, 9, true);
    EXPECT_LT(cramped.hintButtonY + cramped.hintButtonHei, cramped.bottom);
}

TEST(SceneData, ReadsOneScenesItemsAndKnowsWhichAreBuilt) {
    pugi::xml_document data;
    data.load_string(R"(<scenes><scene name="1"><item name="Other"/></scene><scene name="10">
        <item name="Background_back" type="background"/>
        <item name="  Candy " x="-21" y="7" type="always" source="candy_location.png"/>
        <item name="&#9;Key" multiLocation="true" source="key.png"/>
        <item name="Key" multiLocation="true" source="key_location2.png"/></scene></scenes>)");
    // Scene 10 must not be confused with scene 1, whose name it begins with.
    auto items = vo::SceneData::itemsOf(data.document_element(), 10);
    std::erase_if(items, [](const vo::SceneEntry& item) { return !item.isBuilt(); });
    // Spaces around a name are dropped but a tab is kept, and missing attributes become 0 or
    // empty. The background and the second place of the key are not built.
    EXPECT_THAT(items, ElementsAre(FieldsAre("Candy", "candy_location.png", -21, 7, "always", false),
                                   FieldsAre("\tKey", "key.png", 0, 0, "", true)));
    EXPECT_TRUE(vo::SceneData::itemsOf(data.document_element(), 2).empty());
}

TEST(GuessItem, StarsEveryOccurrenceOfOneCharacterButNeverABlank) {
    Random chance(1);
    std::set<std::string> seen;
    // Enough draws to meet each of the three outcomes. Capital T and small t count as different,
    // both small ones are starred together, and the two bytes of é become a single star.
    for (int draw = 0; draw < 100; ++draw)
        seen.insert(ui::panel::GuessItem::scramble("Té t t"));
    EXPECT_THAT(seen, testing::UnorderedElementsAre("*é t t", "T* t t", "Té * *"));
    EXPECT_EQ(ui::panel::GuessItem::scramble(" "), " ");
}

TEST(Stories, BelongToTheirLevelOrAreDealtFromADeck) {
    Random chance(1);
    GameScope run;
    pugi::xml_document data;
    data.load_string(R"(<stories><story level="0"><content>A</content></story>
        <story level="2"><content>B</content></story><story level="x"><content>C</content></story></stories>)");
    const auto stories = data.document_element();
    // Without the deck only an exact level matches, and a level that has no story gives an empty
    // text.
    EXPECT_EQ(storyFor(stories, 2, false), "B");
    EXPECT_EQ(storyFor(stories, 1, false), "");
    // Each deck deals every story once before any comes again, whatever its level, so the one
    // marked x comes up too.
    for (int deck = 0; deck < 2; ++deck)
        EXPECT_THAT((std::array{storyFor(stories, 0, true), storyFor(stories, 0, true), storyFor(stories, 0, true)}),
                    testing::UnorderedElementsAre("A", "B", "C"));

    // Opens a third deck and leaves it partly dealt, so the new stories arrive while old ones are
    // still waiting.
    storyFor(stories, 0, true);
    data.load_string(R"(<stories><story level="y"><content>D</content></story></stories>)");
    // The element is fetched again, because loading has replaced the document that stories points
    // into.
    EXPECT_EQ(storyFor(data.document_element(), 0, true), "D") << "another art set has its own deck";
}

} // namespace
} // namespace game::screens::play
