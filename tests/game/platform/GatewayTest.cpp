/*
 * Starts the game with a chosen device, connector and manifest, then checks what the platform
 * wrapper reports, which ads it lets through and what is shared between apps. Device,
 * configuration and manifest are set before each start. A video answers later through a callback,
 * so the tests move the game's time on with waits and then read the recorded outcomes. The last
 * test starts no game and works on the shared data directly.
 */
#include "game/platform/PlatformWrapper.hpp"

#include "game/native/AndroidTools.hpp"
#include "game/utils/AdController.hpp"
#include "runtime/core/Files.hpp"
#include "runtime/core/Settings.hpp"
#include "tests/support/GameTest.hpp"

namespace {

using game::native::AndroidTools;
using game::platform::PlatformWrapper;
using game::utils::AdController;

class GatewayTest : public support::GameTest, public runtime::core::Owner {
protected:
    // Looked up anew on each call, so a test that starts the game several times keeps no reference
    // from an earlier run.
    static PlatformWrapper& gateway() { return *PlatformWrapper::getInstance(); }

    void startWith(const std::string& connector) {
        useDevice("android-phone");
        setConfig("//platform/connector", connector);
        start();
    }

    // Empties the record first, so a check sees only the answers given since the latest video was
    // asked for.
    void showVideo() {
        outcomes.clear();
        gateway().showSuccessAd({this, [this](bool granted) { outcomes.push_back(granted); }});
    }

    // Holds one entry for each run of the callback, so a missing answer and a doubled one both
    // differ from the single value expected.
    std::vector<bool> outcomes;
};

TEST_F(GatewayTest, AVideoIsGrantedWhenWatchedAndDeclinedWhenClosedSooner) {
    for (const char* connector : {"enhance", "adsorb", "appodeal"}) {
        SCOPED_TRACE(connector);
        startWith(connector);
        ASSERT_TRUE(gateway().successAdReady());
        showVideo();
        game().wait(2.5);
        EXPECT_TRUE(outcomes.empty());
        // The grant must fall between 2.5 and 3.5 seconds after the request, and only once.
        game().wait(1);
        EXPECT_THAT(outcomes, testing::ElementsAre(true));

        ASSERT_TRUE(gateway().successAdReady());
        showVideo();
        game().tapOn({.name = "closeVideo"});
        // Four seconds pass the point at which a watched video is granted, so a grant that still
        // came after the closing would show as a second entry.
        game().wait(4);
        EXPECT_THAT(outcomes, testing::ElementsAre(false));

        showVideo();
        game().back();
        game().wait(1);
        EXPECT_THAT(outcomes, testing::ElementsAre(false));
        EXPECT_FALSE(game().shows({.className = "VideoCard"}));
        EXPECT_FALSE(game().shows({.className = "QuitConfirmationOverlay"})) << "the key went through the card";
    }
}

TEST_F(GatewayTest, AFailingNetworkGrantsNothingAndOneThatRecoversIsLoadedAgainAfterAMinute) {
    options.settings = {{"adNetwork.enhance", "failing"}, {"adNetwork.adsorb", "unavailable"}};
    startWith("enhance");
    showVideo();
    gateway().showInterstitialAd();
    game().wait(4);
    EXPECT_THAT(outcomes, testing::ElementsAre(false));
    EXPECT_TRUE(logged("Error showing interstitial ad: "));

    startWith("adsorb");
    showVideo();
    game().wait(1);
    EXPECT_THAT(outcomes, testing::ElementsAre(false)) << "a video that cannot play is told as one closed too soon";
    // The clock stands at 1 second here. At 56 the video is still missing, and at 61, just past
    // the minute, it has been loaded again.
    runtime::core::Settings::current().set("adNetwork.adsorb", "available");
    game().wait(55);
    EXPECT_FALSE(gateway().helperAdReady());
    game().wait(5);
    EXPECT_TRUE(gateway().helperAdReady());
}

TEST_F(GatewayTest, InterstitialsFollowTheirPeriodsAndEveryFifthGoesToTheSecondNetwork) {
    setConfig("//platform/includeTapDaq", "true");
    setConfig("//showAfterEachXMatch3", "0");
    startWith("enhance");
    clearLog();

    std::string due;
    for (int round = 0; round < 12; ++round)
        due += AdController::show(AdController::AD_AFTER_PAIRS) ? 'x' : '.';
    // Every second call is due, so twelve rounds give six ads.
    EXPECT_EQ(due, ".x.x.x.x.x.x");
    EXPECT_FALSE(AdController::show(AdController::AD_AFTER_MATCH3));
    EXPECT_FALSE(AdController::show(AdController::AD_MENU));

    std::string networks;
    for (const std::string& line : logLines())
        if (line.starts_with("Stand-in "))
            networks += line[9];
    // The letter after the nine characters of the prefix names the network. Of the six ads, the
    // first and the sixth go to the second network and the four between them to the first.
    EXPECT_EQ(networks, "teeeet");
}

TEST_F(GatewayTest, OnlyAndroidTakesItsSwitchesFromTheManifest) {
    options.manifest = "showGLHButton,no;showMoreGamesButton,true;showMoreGamesButton,false,extra;wallpaperSet,abc";
    startWith("adsorb");
    // The value "no" does not switch the button off, and the second entry for showMoreGamesButton
    // decides, although it has a third part.
    EXPECT_TRUE(PlatformWrapper::showGLHButton);
    EXPECT_FALSE(PlatformWrapper::showMoreGamesButton);
    EXPECT_THAT(gateway().wallpaperUrl, testing::StartsWith("market://details?id=com.zr.wallpaper.abc&"));

    useDevice("iphone");
    start();
    EXPECT_EQ(PlatformWrapper::CONNECTOR, "enhance");
    EXPECT_EQ(PlatformWrapper::STORE, "appstore");
    EXPECT_FALSE(PlatformWrapper::showGLHButton);
    EXPECT_TRUE(PlatformWrapper::showMoreGamesButton);
    EXPECT_FALSE(gateway().useWallpapers());
}

TEST_F(GatewayTest, LogsOnlyTheConfigurationVariablesThatHaveAName) {
    for (const char* device : {"desktop", "android-phone"})
        for (const char* manifest : {"", ";;wallpaperSet,abc;,orphan;"}) {
            SCOPED_TRACE(std::string(device) + " with '" + manifest + "'");
            useDevice(device);
            options.manifest = manifest;
            clearLog();
            start();
            EXPECT_FALSE(std::ranges::any_of(logLines(), [](const auto& line) { return line.starts_with(" = "); }));
        }
    // The log is cleared in each round, so this reads the last one: the phone with the untidy
    // manifest.
    EXPECT_TRUE(logged("wallpaperSet = abc"));
}

TEST_F(GatewayTest, WhatTheMakersAppsShareOutlastsARunAndHoldsNoLoginInTheClear) {
    useDevice("android-phone");
    prepare();
    {
        // The block ends the first object's life, so the second one below has to find the data in
        // storage.
        AndroidTools tools;
        tools.saveSharedData({{"another app", 7}});
        EXPECT_TRUE(tools.unlockWallpaper("abc", "3"));
        EXPECT_FALSE(tools.unlockWallpaper("abc", "3"));
        tools.saveSharedLogin("robin", "a-secret-hash");
    }

    prepare();
    AndroidTools tools;
    EXPECT_EQ(tools.loadSharedData(), nlohmann::json({{"another app", 7}, {"com.zr.wallpaper.abc", "[\"3\"]"}}));
    EXPECT_EQ(nlohmann::json::parse(tools.loadSharedLogin()).at("password"), "a-secret-hash");
    // Searches each file under the home folder, since the hash must be readable through
    // loadSharedLogin and yet stand nowhere as plain text.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(options.home))
        EXPECT_TRUE(entry.is_directory() || runtime::core::readFile(entry).find("a-secret-hash") == std::string::npos);
}

} // namespace
