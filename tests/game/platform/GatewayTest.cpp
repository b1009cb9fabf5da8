#include "game/platform/PlatformWrapper.hpp"
#include "tests/support/GameTest.hpp"

namespace {

using game::platform::PlatformWrapper;

class GatewayTest : public support::GameTest, public runtime::core::Owner {
protected:
    static PlatformWrapper& gateway() { return *PlatformWrapper::getInstance(); }

    void startWith(const std::string& connector) {
        useDevice("android-phone");
        setConfig("//platform/connector", connector);
        start();
    }

    void showVideo() {
        outcomes.clear();
        gateway().showSuccessAd({this, [this](bool granted) { outcomes.push_back(granted); }});
    }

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
        game().wait(1);
        EXPECT_THAT(outcomes, testing::ElementsAre(true));

        ASSERT_TRUE(gateway().successAdReady());
        showVideo();
        game().tapOn({.name = "closeVideo"});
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

} // namespace
