/*
 * Checks the pipeline that deals hidden items to scenes, judges whether each can fairly be found,
 * and writes finished scenes as files for the game. Small synthetic pictures with known pixel
 * counts stand in for painted scenes where fairness and contrast are measured, so the expected
 * shares can be worked out by hand. Other tests hold the real catalogue, icons and art sets
 * against each other and against the game's own bundle list. Several tests read files by paths
 * relative to the repository root, so they need it as the working directory.
 */
#include "art/bake/Files.hpp"
#include "art/bake/Includes.hpp"
#include "art/icons/Icons.hpp"
#include "art/picture/Files.hpp"
#include "art/scenes/core/Pictures.hpp"
#include "art/scenes/items/Fairness.hpp"
#include "art/scenes/items/Figure.hpp"
#include "art/scenes/items/Standout.hpp"
#include "art/scenes/output/Covers.hpp"
#include "art/scenes/output/SceneFiles.hpp"
#include "art/scenes/sets/ArtSet.hpp"
#include "art/scenes/sets/Catalogue.hpp"
#include "art/scenes/sets/Dealing.hpp"
#include "art/sound/music/Tune.hpp"
#include "tests/support/TemporaryFolder.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <pugixml.hpp>

namespace art::scenes {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// The patch is opaque throughout, so its whole rectangle counts as the shape of the item. Without
// a colour it is white.
Patch block(int x, int y, int width, int height, Vec3 colour = 1) {
    Patch patch{{width, height}, x, y};
    std::ranges::fill(patch.image.cells, Pixel{colour, 1});
    return patch;
}

// The canvas is 200 by 200, dark grey behind, with an opaque foreground strip over rows 180 to
// 199.
TEST(Fairness, ObjectsToEachKindOfUnfairItem) {
    const Image background = block(0, 0, 200, 200, 0.2).image;
    Image foreground(200, 200);
    draw(foreground, block(0, 180, 200, 20));
    const std::set<std::string> lookalikes{"Ladder"};
    const std::vector<HiddenItem> earlier{{.name = "Key", .picture = block(0, 0, 40, 10)}};
    // A 20 by 20 owl with 6 rows covered keeps 14 of 20, or 70 %, and passes; 8 covered rows leave
    // 60 % and fail. At y 164 the strip hides 4 rows and the cover 4 others, so both losses add up
    // to the same 60 %. At x 190 half of the owl lies outside the canvas. The block at 39, 9
    // shares a single pixel with the Key, and the 80 by 20 block has the Key's four to one shape
    // at twice its size.
    const std::pair<HiddenItem, const char*> cases[] = {
        {{.name = "Owl", .picture = block(50, 50, 20, 20), .cover = block(50, 64, 20, 6)}, "fair"},
        {{.name = "Owl", .picture = block(50, 50, 20, 20), .cover = block(50, 62, 20, 8)}, "60 % visible"},
        {{.name = "Owl", .picture = block(50, 164, 20, 20), .cover = block(50, 164, 20, 4)}, "60 % visible"},
        {{.name = "Owl", .picture = block(190, 50, 20, 20)}, "50 % visible"},
        {{.name = "Owl", .picture = block(50, 50, 20, 20, 0.25)}, "background"},
        {{.name = "Owl", .picture = block(39, 9, 20, 20)}, "same place"},
        {{.name = "Owl", .picture = block(50, 50, 80, 20)}, "silhouette"},
        {{.name = "Key", .picture = block(50, 50, 20, 20)}, "two items"},
        {{.name = "Ladder", .picture = block(50, 50, 20, 20)}, "scenery"},
    };
    // An item without objection yields no value, which is turned into the word "fair" so that one
    // matcher serves both outcomes. Each row breaks one rule only, because the verdict names just
    // one objection.
    for (const auto& [item, verdict] : cases)
        EXPECT_THAT(fairness::objection(item, earlier, {background, foreground, lookalikes}).value_or("fair"),
                    HasSubstr(verdict));
    // The poodle borrows the Key's long picture, far from the square dog and unlike it in shape,
    // so the objection has to come from the two names.
    const std::vector<HiddenItem> poodle{{.name = "Poodle", .picture = earlier[0].picture}};
    EXPECT_THAT(fairness::objection({.name = "Dog", .picture = block(50, 50, 20, 20)}, poodle,
                                    {background, foreground, lookalikes})
                    .value_or("fair"),
                HasSubstr("taken for"));
    // Here the list is judged as a whole, and a single item is too few for a scene.
    EXPECT_THAT(fairness::faults(earlier, {background, foreground, lookalikes}), Contains(HasSubstr("only 1 items")));
}

/// Stripes of two colours, as busy as a patterned rug.
Image stripes(int width, int height, Vec3 first, Vec3 second) {
    // Diagonal bands six pixels wide: x + y from 0 to 5 takes the second colour, 6 to 11 the
    // first, 12 to 17 the second again.
    Image image(width, height);
    image.each([&](int x, int y, Pixel& pixel) { pixel = {(x + y) / 6 % 2 ? first : second, 1}; });
    return image;
}

// Each item is 60 by 60 at 100, 100, so the scores differ by colour, outline and ground, not by
// size or place.
TEST(Standout, GrowsWithContrastAndOutlineAndCountsTheItemsThatTakeASearch) {
    const Image flat = block(0, 0, 300, 300, 0.4).image, busy = stripes(300, 300, {0.7, 0.3, 0.2}, {0.2, 0.4, 0.3});
    const Image noForeground(300, 300);
    // The cat is cut from the rug at the very spot where it is laid back, so its stripes run on
    // into those around it. Only the darkening by 8 % in the next step sets it apart.
    HiddenItem camouflaged{.name = "Rug Cat", .picture = {cropped(busy, 100, 100, 60, 60), 100, 100}};
    camouflaged.picture.image.each([](int, int, Pixel& pixel) { pixel.colour = pixel.colour * 0.92F; });
    HiddenItem outlined{.name = "Owl", .picture = block(100, 100, 60, 60, 0.42)};
    // Draws a dark frame two pixels wide: the first write in the loop fills rows 0, 1, 58 and 59,
    // the second the columns of the same numbers.
    for (int i = 0; i < 60; ++i)
        for (const int edge : {0, 1, 58, 59}) {
            outlined.picture.image(i, edge).colour = 0.05F;
            outlined.picture.image(edge, i).colour = 0.05F;
        }
    const HiddenItem faint{.name = "Moth", .picture = block(100, 100, 60, 60, 0.42)};
    const HiddenItem glaring{.name = "Lamp", .picture = block(100, 100, 60, 60, 1)};

    const float onRug = fairness::standingOut(camouflaged, busy, noForeground);
    const float plain = fairness::standingOut(faint, flat, noForeground);
    const float drawn = fairness::standingOut(outlined, flat, noForeground);
    const float bright = fairness::standingOut(glaring, flat, noForeground);
    EXPECT_LT(onRug, fairness::searchedFor);
    EXPECT_LT(plain, fairness::searchedFor);
    // The owl and the moth share the fill 0.42 on a ground of 0.4, so the outline alone accounts
    // for the difference.
    EXPECT_GT(drawn, 2 * plain) << "an inked outline gives an item away";
    EXPECT_GT(bright, 3);

    // What hides the item, the foreground, also hides what there is to see of it.
    Image hiding(300, 300);
    // Covers 45 of the lamp's 60 rows, which leaves a quarter of it in view.
    draw(hiding, block(100, 100, 60, 45));
    EXPECT_LT(fairness::standingOut(glaring, flat, hiding), bright);

    std::vector<HiddenItem> items{camouflaged, outlined, faint, glaring};
    // The spread is computed from the items alone, so each score must be stored in its item first.
    // The cat has to be measured on the rug again; on the flat ground its stripes would show.
    for (HiddenItem& item : items)
        item.standingOut = fairness::standingOut(item, item.name == "Rug Cat" ? busy : flat, noForeground);
    const fairness::Spread spread = fairness::spreadOf(items);
    // The cat and the moth scored below the threshold above, so a count of two also says that the
    // owl and the lamp are not counted as searched for.
    EXPECT_EQ(spread.searched, 2U);
    EXPECT_FLOAT_EQ(spread.least, std::min(onRug, plain));
    EXPECT_FLOAT_EQ(spread.most, bright);
    EXPECT_THAT(fairness::describe(spread), HasSubstr("2 of 4 take a search"));
}

TEST(Figure, LiesAsItsKindDoes) {
    const auto aspect = [](std::string_view icon, unsigned poses, Rest rest) {
        // A generator seeded afresh in each call gives both poses of an icon the same random
        // numbers, so chance does not enter the comparison.
        Random random(7);
        const Figure figure = Figure::of({"Thing", icon, Size::Medium, poses, 0}, rest, random);
        // Height over width: above 1 the figure is taller than wide, below 1 it lies flat.
        return figure.size.y / figure.size.x;
    };
    // A flower stands upright, but lies along its stem; a flat thing lies on its face, seen from above.
    EXPECT_GT(aspect("sunflower", poses::Stands, Rest::Standing), 1.2F);
    EXPECT_LT(aspect("sunflower", poses::Lies, Rest::Lying), 0.85F);
    // The piece is compared with its own standing figure, since its outline has no long side by
    // which a fixed limit could tell the poses apart.
    EXPECT_LT(aspect("puzzle-piece", poses::Lies | poses::Flat, Rest::Lying),
              0.75F * aspect("puzzle-piece", poses::Stands, Rest::Standing));
}

TEST(Icons, CutsAPictureDownToTheShapesThatMakeTheThing) {
    // The gold tassel of the string of prayer beads is what a necklace lacks.
    const auto look = [](std::string_view name) {
        const Image image = toImage(icons::draw(name, 64));
        int gold = 0, beads = 0;
        for (const Pixel& pixel : image.cells) {
            // The stored colour is multiplied by alpha, so dividing restores the true colour of
            // soft edges. The lower bound keeps a fully transparent pixel from dividing by zero.
            const Vec3 colour = pixel.colour / std::max(pixel.alpha, 1e-6F);
            // Each true condition adds one to the count. Gold needs green above 0.5 and a bead
            // green below 0.45, so no pixel is counted as both.
            gold += pixel.alpha > 0.5F && colour.x > 0.7F && colour.y > 0.5F && colour.z < 0.3F;
            beads += pixel.alpha > 0.5F && colour.x > 0.5F && colour.y < 0.45F;
        }
        return std::tuple(gold, beads, float(image.height) / float(image.width));
    };
    const auto [tassel, beads, aspect] = look("prayer-beads");
    const auto [noTassel, necklaceBeads, necklaceAspect] = look("bead-necklace");
    EXPECT_GT(tassel, 20);
    EXPECT_EQ(noTassel, 0);
    // Guards against a cut that removes too much: the tassel must go while more than half as many
    // bead pixels remain.
    EXPECT_GT(necklaceBeads, beads / 2);
    // Without the tassel hanging below, the picture is less tall for its width.
    EXPECT_LT(necklaceAspect, aspect);
}

// All twenty wishes name the same theme and differ by seed, which makes them compete for the same
// items.
TEST(Dealing, GivesTwentyLikeScenesEnoughItemsAndNoItemToMoreThanFive) {
    std::vector<Wish> wishes;
    for (std::uint32_t seed = 0; seed < 20; ++seed)
        wishes.push_back({.themes = {themes::Forest}, .seed = seed});
    wishes.front().unwanted = {"Hedgehog"};
    wishes.back().favourites = {"Owl"};

    // The hands are dealt in one call because the limit on repeated items holds across them all.
    const std::vector<Hand> hands = deal(wishes);
    std::map<std::string_view, int> uses;
    for (const Hand& hand : hands) {
        EXPECT_EQ(hand.size(), handSize);
        // The count rises before it is compared, so the sixth use of a name is the first to fail.
        for (const Item& item : hand)
            EXPECT_LE(++uses[item.name], 5) << item.name;
    }
    EXPECT_EQ(std::ranges::count(hands.front(), "Hedgehog", &Item::name), 0);
    // A favourite is not merely included but comes first in the hand.
    EXPECT_EQ(hands.back().front().name, "Owl");
    // Six wishes that each insist on the Owl need it six times, one more than the limit, so
    // dealing must fail rather than drop a favourite.
    EXPECT_THROW(deal(std::vector(6, wishes.back())), std::runtime_error);
}

TEST(ArtSets, AreThoseThatTheGameListsAndEachCanBeDealtItsItems) {
    pugi::xml_document list;
    ASSERT_TRUE(list.load_file("content/includes/games_bundles/bundles_config.xml"));
    const pugi::xpath_node_set games = list.select_nodes("/games/game");
    const std::vector<ArtSet> sets = artSets();
    // Equal sizes are required before the loop, as the sets are then looked up by the position
    // that the list gives.
    ASSERT_EQ(games.size(), sets.size());
    for (const pugi::xpath_node& node : games) {
        const pugi::xml_node game = node.node();
        // The idx attribute is the position in the sets, and at() throws if the list names one
        // beyond the end.
        const ArtSet& set = sets.at(game.attribute("idx").as_uint());
        SCOPED_TRACE(set.id);
        EXPECT_EQ(game.child_value("id"), set.id);
        // The icon name is derived from the id: mossvale would need mossvale_ico.
        EXPECT_EQ(game.child_value("icon"), set.id + "_ico");
        // The cover must be one of the set's own scenes, and no place with that name may appear
        // twice.
        EXPECT_EQ(std::ranges::count(set.scenes, set.cover, &ArtSet::Entry::place), 1);
        // Looking each unwanted name up catches a misspelt one, which would otherwise keep nothing
        // out.
        for (const std::string& name : set.unwanted)
            EXPECT_NO_THROW(itemNamed(name));
        for (const Hand& hand : set.hands())
            EXPECT_EQ(hand.size(), handSize);
        // Only sets that are not the default are held to a download address, tune and season. A
        // missing isDefault reads as false, so such a game is checked here too.
        if (!game.attribute("isDefault").as_bool()) {
            EXPECT_EQ(game.child_value("name"), set.subtitle);
            EXPECT_THAT(game.child_value("bundle_url"), testing::EndsWith("/" + set.id + ".zip"));
            EXPECT_EQ(std::ranges::count(sound::tunes(), set.tune, &sound::Tune::name), 1);
            EXPECT_TRUE(std::filesystem::exists("art/scenes/seasons/" + set.season.value().name + ".cpp"));
        }
    }
}

TEST(Catalogue, EveryItemHasAPictureAndANameOfItsOwn) {
    for (const Item& item : catalogue()) {
        EXPECT_NO_THROW(icons::draw(item.icon, 8)) << item.name;
        // Compares addresses, not contents: of two items sharing a name, at least one would get
        // the other back and fail.
        EXPECT_EQ(&itemNamed(item.name), &item) << item.name;
    }
}

TEST(SceneSources, HoldTheKitAndTheRendererButNoOtherPlace) {
    // Starts from one place and the scene writer and follows the code they use. What is reached
    // must include the shared drawing code but not another place, so that the Glade does not
    // depend on changes to the Apothecary or to the list of sets.
    const auto sources =
        bake::codeReachedFrom(".", {"art/scenes/places/Glade.cpp", "art/scenes/output/SceneFiles.cpp"});
    EXPECT_THAT(sources, testing::IsSupersetOf({"art/scenes/kit/Plants.cpp", "art/scenes/render/Finish.cpp",
                                                "art/scenes/items/Hider.cpp", "art/picture/Atlas.cpp",
                                                "src/game/bundles/SetFiles.hpp"}));
    EXPECT_THAT(sources, Not(Contains("art/scenes/places/Apothecary.cpp")));
    EXPECT_THAT(sources, Not(Contains("art/scenes/sets/ArtSets.cpp")));
}

TEST(Covers, KeepTheTitleInsideTheNarrowestPhoneAndAboveTheFirstChoiceOnATablet) {
    constexpr int width = 300, height = 412;
    const auto coverOf = [&](float shade) {
        Image painting(width, height);
        std::ranges::fill(painting.cells, Pixel{shade, 1});
        return cover(painting, "Mossvale", "A Hidden Object Tale", width, height);
    };
    // Only where the lettering is opaque do a black and a white painting come out alike.
    const picture::Picture dark = coverOf(0), light = coverOf(1);
    // Serves as a mask: pixels equal in both covers become opaque, and the visible bounds then
    // give the smallest rectangle around the title.
    picture::Picture lettering(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (dark.at(x, y) == light.at(x, y))
                lettering.at(x, y).a = 255;
    const picture::Rect title = lettering.visibleBounds();
    // An empty mask would pass the checks below without any title, so more than 41 rows of
    // lettering are required first.
    ASSERT_GT(title.height, height / 10);

    // The game covers the screen with the picture from its top, centred across. The difficulty page's first choice
    // begins at 0.245 of the screen's height.
    for (const auto& [screenWidth, screenHeight] :
         {std::pair{480, 800}, {1080, 1920}, {1080, 2400}, {1200, 1920}, {1536, 2048}}) {
        SCOPED_TRACE(fmt::format("{}x{}", screenWidth, screenHeight));
        // The larger ratio fills the screen and lets the other direction overflow. At 1080 by 2400
        // the height decides with 5.83, and only about 185 of the 300 columns stay in view, the
        // tightest case for the width.
        const double scale = std::max(double(screenWidth) / width, double(screenHeight) / height);
        const double left = (screenWidth - scale * width) / 2 + scale * title.x;
        EXPECT_GE(left, 0);
        EXPECT_LE(left + scale * title.width, screenWidth);
        // On the 1536 by 2048 tablet the width decides with a scale of 5.12, so the limit of 502
        // pixels is row 98 of the cover. On the other screens it is about row 101.
        EXPECT_LT(scale * title.bottom(), 0.245 * screenHeight);
    }
}

TEST(SceneFiles, AreLaidOutAsTheGameReadsThem) {
    const support::TemporaryFolder folder;
    Scene scene{.painting = {block(0, 0, 120, 165).image, {120, 165}, {1, 1}}, .ghost = block(0, 0, 4, 4)};
    scene.painting.depth(0, 0) = 5;
    // The Key has a shadow and a cover, which should become pieces of their own, and the Owl has a
    // second place, which should become a second entry.
    scene.items = {
        {.name = "Key", .picture = block(5, 6, 9, 9), .shadow = block(5, 8, 9, 9, 0), .cover = block(5, 12, 9, 3)},
        {.name = "Owl", .picture = block(30, 40, 8, 9), .alternative = {{70, 80}}}};
    writeScene(scene, folder / "scene");
    // One written scene serves as both members of the set; only the titles differ. The ampersand
    // shows whether text is escaped on its way into the XML.
    assembleSet({{folder / "scene", "First"}, {folder / "scene", "Salt & pepper"}}, folder / "set");

    EXPECT_THAT(bake::filesBelow(folder / "set"),
                testing::IsSupersetOf({"backgrounds/bg1.jpg", "foregrounds/fg1.png", "displace_maps/1map.jpg",
                                       "scene_items/scene1.png", "data/thumbnails.jpg"}));
    // Joins the matches in document order, each closed by a semicolon, so one string checks
    // number, order and content. A file that cannot be loaded gives an empty string and fails the
    // comparison.
    const auto select = [&](const char* file, const char* path) {
        pugi::xml_document document;
        document.load_file((folder / "set" / file).c_str());
        std::string found;
        for (const pugi::xpath_node& node : document.select_nodes(path))
            found += std::string(node.attribute() ? node.attribute().value() : node.node().child_value()) + ";";
        return found;
    };
    // The order is part of the format: the Key's shadow precedes it, its cover follows the items,
    // and the foreground closes the list.
    EXPECT_EQ(select("data/sceneData.xml", "/scenes/scene[@name='1']/item/@name"),
              "Background_back;Key_back;Key;Owl;Owl;Key_front;Wisp;Foreground_back;");
    EXPECT_EQ(select("data/sceneData.xml", "/scenes/scene[@name='1']/item/@type"),
              "background;background;always;normal;normal;background;ghost;foreground;");
    // XPath positions count from one, so scene[1] is the first scene, whereas the names in the
    // files count from zero.
    EXPECT_EQ(select("data/sceneData.xml", "//scene[1]/item[@multiLocation='true'][contains(@source, 'location')]/@x"),
              "70;");
    EXPECT_EQ(select("scene_items/scene1.xml", "/*/@imagePath"), "scene1.png;");
    EXPECT_EQ(select("data/thumbnails.xml", "/*/*/@name"), "bg0;bg1;");
    EXPECT_EQ(select("data/story.xml", "/*/story[@level='1']/content"), "Salt & pepper;");

    // A scene that carries a fault must be refused when it is written, so an unfair one cannot
    // reach a set.
    scene.faults = {"the Key is only 3 % visible"};
    EXPECT_THROW(writeScene(scene, folder / "unfair"), std::runtime_error);
}

} // namespace
} // namespace art::scenes
