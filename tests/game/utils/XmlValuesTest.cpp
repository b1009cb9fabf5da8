/*
 * Feeds the same texts to two integer readers, which differ when something follows the digits, and
 * then checks the colour reader.
 */
#include "game/utils/XmlValues.hpp"

#include <gtest/gtest.h>

namespace game::utils {
namespace {

TEST(XmlValuesTest, ReadsNumbersWholeOrByTheirLeadingDigits) {
    // A whole number must fill the text, so "50 coins" gives 0 but leads with 50, and "1e2" is 100
    // but leads with 1. Fractions are cut toward zero, and a number too large stops at the largest
    // int.
    const struct {
        const char* text;
        int whole;
        int leading;
    } cases[] = {{"50", 50, 50},      {"3.9", 3, 3},   {"-3.9", -3, -3}, {"0x1F", 31, 31},
                 {"50 coins", 0, 50}, {"1e2", 100, 1}, {"coins", 0, 0},  {"", 0, 0},
                 {"--5", 0, 0},       {"nan", 0, 0},   {"0x", 0, 0},     {"99999999999", 2147483647, 2147483647}};
    for (const auto& [text, whole, leading] : cases) {
        EXPECT_EQ(parseWholeNumber(text), whole) << text;
        EXPECT_EQ(parseLeadingInteger(text), leading) << text;
    }
    for (const auto& [text, color] : {std::pair{"0x80064f", 0x80064Fu}, {"255", 0xFF}, {"#ffffff", 0}, {"-1", 0}})
        EXPECT_EQ(parseColor(text), color) << text;
}

} // namespace
} // namespace game::utils
