/*
 * Checks atlases, picture files and filters. An atlas is written as a sheet with an XML index and
 * taken apart again by that index; bad input must raise an exception, and the filters run on a
 * picture whose transparent pixels hide a colour.
 */
#include "art/picture/Atlas.hpp"
#include "art/picture/Files.hpp"
#include "art/picture/Filters.hpp"

#include <map>

#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <unistd.h>

namespace art::picture {
namespace {

class PictureTest : public testing::Test {
protected:
    ~PictureTest() override { std::filesystem::remove_all(folder); }

    // The process id keeps apart test processes that run at the same time.
    const std::filesystem::path folder = testing::TempDir() + "mossvale-picture-" + std::to_string(getpid());
};

TEST_F(PictureTest, EveryRegionCanBeRebuiltFromTheSheetAndItsIndex) {
    std::map<std::string, Picture> originals;
    Atlas atlas(256);
    for (std::uint8_t i = 0; i < 30; ++i) {
        // Varies the sizes: i = 5 gives 12 + 35 % 23 = 24 by 12 + 55 % 31 = 36.
        Picture picture(12 + i * 7 % 23, 12 + i * 11 % 31);
        picture.paste(Picture(9, 40, {i, 20, 30, 255}), i % 5, i % 7);
        // The & in the name has to survive the XML index.
        originals["R&" + std::to_string(i)] = picture;
        atlas.add("R&" + std::to_string(i), picture, i % 2 ? Trim::yes : Trim::no);
    }
    atlas.write(folder / "sheet.png");

    const Picture sheet = read(folder / "sheet.png");
    pugi::xml_document index;
    ASSERT_TRUE(index.load_file((folder / "sheet.xml").c_str()));
    std::map<std::string, Picture> rebuilt;
    for (const pugi::xml_node node : index.child("TextureAtlas")) {
        const auto number = [&](const char* name, int fallback = 0) { return node.attribute(name).as_int(fallback); };
        const Rect area{number("x"), number("y"), number("width"), number("height")};
        // The last row of a region is repeated below it, here compared two rows further down.
        EXPECT_EQ(sheet.at(area.x + 5, area.bottom() + 1), sheet.at(area.x + 5, area.bottom() - 1));
        // The second crop puts back the margin that trimming removed; without frame attributes the
        // fallbacks make it the whole area.
        rebuilt[node.attribute("name").value()] = sheet.cropped(area).cropped(
            {number("frameX"), number("frameY"), number("frameWidth", area.width), number("frameHeight", area.height)});
    }
    EXPECT_TRUE(rebuilt == originals);
}

TEST_F(PictureTest, FailuresAreReported) {
    Atlas atlas(64);
    // 61 is below 64, yet writing must fail, since a region also needs room around it.
    atlas.add("wide", Picture(61, 4));
    EXPECT_THROW(atlas.add("wide", Picture(1, 1)), std::invalid_argument);
    EXPECT_THROW(atlas.write(folder / "sheet.png"), std::runtime_error);

    writePng(Picture(4, 4), folder / "disguised.jpg");
    EXPECT_THROW(read(folder / "disguised.jpg"), std::runtime_error);
}

TEST_F(PictureTest, TransparentPixelsDoNotTintFilteredEdges) {
    // Invisible green, which averaging without regard to alpha would mix into the red edges.
    Picture picture(16, 16, {0, 255, 0, 0});
    picture.paste(Picture(7, 7, {200, 0, 0, 255}), 4, 4);
    for (const Picture& result : {resized(picture, 5, 7), resized(picture, 40, 33), blurred(picture, 2)}) {
        // A fully transparent result would pass the loop below unnoticed.
        EXPECT_FALSE(result.visibleBounds().empty());
        for (const Pixel pixel : result.pixels())
            ASSERT_TRUE(pixel.a == 0 || (pixel.r == 200 && pixel.g == 0));
    }
}

} // namespace
} // namespace art::picture
