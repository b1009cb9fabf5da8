#include "runtime/core/Bitmap.hpp"
#include "tests/support/Shapes.hpp"
#include "tools/tour/Legs.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <map>

namespace {

using namespace tools::tour;
using runtime::core::Bitmap;

/// Rows whose colours differ by no more than this in any channel show nothing but their ground.
constexpr int plainSpread = 6;
/// A band of plain rows higher than this share of the screen is a void, unless the screen of 16:9 has it too.
constexpr double voidShare = 0.15;
/// Of the screen's height, what the same band may grow by on a taller screen and still be the same band.
constexpr double sameBand = 0.01;

bool isPlain(const Bitmap& picture, int y) {
    std::uint8_t least[3] = {255, 255, 255};
    std::uint8_t most[3] = {0, 0, 0};
    for (int x = 0; x < picture.width; ++x)
        for (int channel = 0; channel < 3; ++channel) {
            least[channel] = std::min(least[channel], picture.at(x, y)[channel]);
            most[channel] = std::max(most[channel], picture.at(x, y)[channel]);
        }
    for (int channel = 0; channel < 3; ++channel)
        if (most[channel] - least[channel] > plainSpread)
            return false;
    return true;
}

/// The longest run of plain rows, as a share of the picture's height.
double longestPlainBand(const Bitmap& picture) {
    int longest = 0;
    for (int y = 0, run = 0; y < picture.height; ++y) {
        run = isPlain(picture, y) ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return picture.height == 0 ? 0 : static_cast<double>(longest) / picture.height;
}

/// The ad networks' stand-in plays a still card in place of a video; it is not the game's to compose.
bool showsAVideo(Tour& tour) {
    return tour.game().find({.className = "VideoCard"}).has_value();
}

/// The longest plain band of every screen of the tour, by the name of its picture.
std::map<std::string, double> bandsOf(const support::Shape& shape) {
    const runtime::host::Options options = shape.on({});
    std::map<std::string, double> bands;
    for (const Leg& leg : legs) {
        if (!leg.walkedOn(options.device))
            continue;
        Tour tour(options, leg.name);
        tour.camera = [&](const std::string& picture) {
            if (!showsAVideo(tour))
                bands[picture] = longestPlainBand(tour.game().capture());
        };
        leg.walk(tour);
    }
    return bands;
}

struct Comparison {
    std::string_view tall;
    std::string_view usual;
};

void PrintTo(const Comparison& comparison, std::ostream* out) {
    *out << comparison.tall;
}

class CompositionTest : public testing::TestWithParam<Comparison> {};

TEST(CompositionTest, aPlainBandIsTheLongestRunOfRowsOfOneColour) {
    Bitmap picture(4, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 4; ++x) {
            std::uint8_t* pixel = picture.at(x, y);
            // A gradient down the rows is plain; rows 3 and 7 have a mark in them.
            pixel[0] = pixel[1] = static_cast<std::uint8_t>(10 * y);
            pixel[2] = (y == 3 || y == 7) && x == 2 ? 200 : 40;
            pixel[3] = 255;
        }
    EXPECT_DOUBLE_EQ(longestPlainBand(picture), 0.3);
    picture.at(1, 5)[0] += plainSpread + 1;
    EXPECT_DOUBLE_EQ(longestPlainBand(picture), 0.3);
    picture.at(1, 4)[0] += plainSpread + 1;
    EXPECT_DOUBLE_EQ(longestPlainBand(picture), 0.3);
    picture.at(0, 1)[1] += plainSpread + 1;
    EXPECT_DOUBLE_EQ(longestPlainBand(picture), 0.2);
}

/// On a screen taller than 16:9 the game places, scales or extends what a screen shows, so that the extra height
/// leaves no void that the phone of 16:9 does not show too.
TEST_P(CompositionTest, aTallScreenLeavesNoVoidThatTheUsualOneHasNot) {
    const auto usual = bandsOf(support::shape(GetParam().usual));
    const auto tall = bandsOf(support::shape(GetParam().tall));
    std::vector<std::string> voids;
    for (const auto& [picture, band] : tall) {
        const auto same = usual.find(picture);
        const double allowed = std::max(voidShare, same == usual.end() ? 0 : same->second + sameBand);
        if (band > allowed)
            voids.push_back(fmt::format("{}: a plain band of {:.1f} % of the height, against {:.1f} % at 16:9", picture,
                                        100 * band, same == usual.end() ? 0 : 100 * same->second));
    }
    EXPECT_THAT(voids, testing::IsEmpty()) << fmt::format("{}", fmt::join(voids, "\n"));
}

constexpr Comparison comparisons[] = {{"tall-android", "android-phone"}, {"tall-iphone", "iphone"}};

INSTANTIATE_TEST_SUITE_P(Shapes, CompositionTest, testing::ValuesIn(comparisons),
                         [](const testing::TestParamInfo<Comparison>& info) {
                             std::string name(info.param.tall);
                             std::erase(name, '-');
                             return name;
                         });

} // namespace
