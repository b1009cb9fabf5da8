/*
 * Checks how the configuration file and the selected art set together become the settings that the
 * game reads. A test first changes the files and then starts the game, because the values are read
 * during the start. One test pins the shipped values, one the fallbacks for missing or malformed
 * entries, and one the refusal to start without the file.
 */
#include "game/Config.hpp"

#include "game/Engine.hpp"
#include "game/platform/PlatformWrapper.hpp"
#include "game/utils/LocalStorage.hpp"
#include "runtime/core/Errors.hpp"
#include "tests/support/GameTest.hpp"
#include "tests/support/OneArtSet.hpp"

namespace game {
namespace {

using platform::PlatformWrapper;
using testing::ElementsAre;

class ConfigTest : public support::GameTest {
protected:
    static constexpr const char* file = "includes/ui/config.xml";

    // Valid only after start(), which fills in the instance.
    static Config& config() { return *Config::inst; }

    // Ordered from darkest to lightest, as the expected lists below rely on.
    static std::vector<std::uint32_t> themeFamily() {
        return {config().theme_color_darkest, config().theme_color_darker,  config().theme_color_dark,
                config().theme_color_light,   config().theme_color_lighter, config().theme_color_lightest};
    }
};

TEST_F(ConfigTest, TheShippedFileLocksLevelsAndHintsAndTheArtSetGivesTheColours) {
    // A green that must not appear in the results, which shows that the art set's colours win over
    // the file's.
    setConfig("//theme_color", "0x00ff00");
    useDevice("android-phone");
    start();

    EXPECT_TRUE(Engine::isFreeGame && config().lock_levels && config().lock_hints);
    EXPECT_FALSE(config().lock_playModes || config().lock_difficulty || config().lock_artGallery || config().cxp_On);
    EXPECT_EQ(utils::LocalStorage::inst->hintsLeft(), 3);
    EXPECT_EQ(config().videoAwardCost, 50);
    EXPECT_EQ(PlatformWrapper::CONNECTOR, "enhance");
    EXPECT_THAT(config().minigames_xml, ElementsAre("match3", "pairs"));

    EXPECT_THAT(themeFamily(), ElementsAre(0, 0, 0x400327, 0xBF0876, 0xFF0B9D, 0xFF0B9D));
    EXPECT_EQ(config().fontColor_dark, 0xB2B2B2u);
    // Turning red by 30 degrees of hue raises green to half of 255, which is cut to 0x7F.
    EXPECT_EQ(Config::get30degrees(0xFF0000), 0xFF7F00u);

    const std::map<std::string, std::array<int, 3>> sizes = {
        {"choose_game", {-22, 648, 172}}, {"campaign", {-18, 561, 172}},  {"free", {-18, 410, 172}},
        {"secondary", {-18, 496, 144}},   {"regular", {-15, 432, 144}},   {"glh", {-9, 345, 230}},
        {"difficulty", {-18, 864, 336}},  {"minigames", {-22, 972, 292}}, {"torv_download_small", {-22, 885, 247}}};
    // The casts drop fractions before the comparison, and at() throws if a button type is missing.
    for (const auto& [type, expected] : sizes) {
        const auto [offset, width, height] = Config::buttonsConfig.at(type);
        EXPECT_EQ((std::array{int(offset), int(width), int(height)}), expected) << type;
    }
}

TEST_F(ConfigTest, WhatIsAbsentOrUnreadableFallsBack) {
    replaceFile(support::artSetListFile, support::oneArtSet);
    // Each entry is absent, empty or oddly written. The include flag of the credits has spaces
    // around it and still counts, while the upper-case one of the link page does not. The pairs
    // game is on although its parent says false, and match3 is off for want of a flag of its own.
    replaceFile(file, R"(<config>
        <keys><tapDaqAppKey>na</tapDaqAppKey><tapDaqClientKey>mine</tapDaqClientKey></keys>
        <platform/>
        <visuals><theme_color>0x000000</theme_color></visuals>
        <screens>
            <credits include=" true "><content><![CDATA[ <b>Us</b> ]]></content></credits>
            <link_page include="TRUE"><url>https://example.com</url></link_page>
        </screens>
        <mini_games include="false"><pairs include="true"/><match3/></mini_games>
    </config>)");
    start();

    EXPECT_FALSE(Engine::isFreeGame);
    EXPECT_EQ(config().videoAwardCost, 0);
    EXPECT_EQ(config().num_free_levels, 1);
    EXPECT_EQ(PlatformWrapper::CONNECTOR, "adsorb");
    // The client key in the file is not taken over here, where the app key beside it is "na".
    EXPECT_EQ(PlatformWrapper::TAPDAQ_CLIENT_ID, "4b7e9a21-0c3d-4f58-a6e2-91d07c3b5e84");
    // A black theme still gives a graded family, with the three lightest shades falling together.
    EXPECT_THAT(themeFamily(), ElementsAre(0, 0x3B4A4F, 0x6B858F, 0xC0EDFF, 0xC0EDFF, 0xC0EDFF));
    EXPECT_EQ(config().fontColor, 0u);
    EXPECT_EQ(config().creditsContent, "<b>Us</b>");
    EXPECT_EQ(config().linkURL, "");
    EXPECT_TRUE(config().includeMemory && !config().includeMatch3);
}

TEST_F(ConfigTest, TheGameCannotStartWithoutTheFile) {
    removeFile(file);
    // The message must name the file, so that a failed start tells what is absent.
    EXPECT_THAT([this] { start(); }, testing::ThrowsMessage<FatalError>(testing::HasSubstr("config.xml")));
}

} // namespace
} // namespace game
