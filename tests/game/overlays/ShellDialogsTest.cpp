/*
 * Opens the game's dialogs and presses buttons and the back key at awkward moments, such as while
 * a dialog is closing or after every tween has been stopped. The checks are that a dialog answers
 * once, goes away and is not stacked twice. Time passes only through the waits, so a step without
 * one meets the dialog in mid-animation.
 */
#include "game/Root.hpp"
#include "game/overlays/Alert.hpp"
#include "game/overlays/StoryOverlay.hpp"
#include "runtime/motion/FrameScheduler.hpp"
#include "tests/support/GameTest.hpp"

namespace game {
namespace {

class ShellDialogsTest : public support::GameTest {
protected:
    ShellDialogsTest() { start(); }

    std::size_t count(const std::string& className) { return game().findAll({.className = className}).size(); }

    static void stopEverything() {
        stopAllTweens();
        scheduler().purge();
    }
};

TEST_F(ShellDialogsTest, AnAlertCallsBackOnceHoweverItIsClosed) {
    // In these, b is the button, k the back key and s a "stop all".
    for (const std::string_view steps : {"b", "k", "bk", "kk", "kb", "sbs", "ks", "bsks"}) {
        SCOPED_TRACE(steps);
        int calls = 0;
        Root::inst->add<overlays::Alert>("Hello", Callback<>{Root::inst, [&] { ++calls; }});
        // A leading "s" also strikes before the alert has had time to open, and then again in the
        // loop; "sbs" therefore stops everything three times.
        if (steps[0] == 's')
            stopEverything();
        game().wait(1);
        // Looked up once and kept, because later taps must hit the place where the button was even
        // if the alert has gone.
        const drive::ListedNode button = *game().find({.text = "Close"});
        EXPECT_EQ(button.alpha, 1);
        for (const char step : steps) {
            step == 'b' ? game().tap(button.bounds.centre()) : step == 'k' ? game().back() : stopEverything();
            // Short enough that in "bk" the key follows the button after a tenth of a second.
            game().wait(0.1);
        }
        game().wait(2);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(count("Alert"), 0u);
    }
}

TEST_F(ShellDialogsTest, TheHubShowsOneDialogOfEachKind) {
    Root& root = *Root::inst;
    root.showAlert("first");
    root.showAlert("second");
    EXPECT_FALSE(game().shows({.text = "second"}));
    game().back();
    game().wait(1);
    root.showAlert("third");
    EXPECT_TRUE(game().shows({.text = "third"}));
    root.removeAlert();

    root.showSpinner();
    root.showSpinner("other");
    root.showBusyOverlay();
    root.showBusyOverlay();
    // Back must not raise the quit question over the spinner and the busy overlay, so the sum
    // below is 1 + 1 + 0.
    game().back();
    game().wait(1.2);
    EXPECT_TRUE(game().shows({.text = "...please wait..."}));
    EXPECT_EQ(count("LoadingSpinner") + count("BusyOverlay") + count("QuitConfirmationOverlay"), 2u);
    root.removeSpinner();
    root.removeBusyOverlay();
    EXPECT_EQ(count("LoadingSpinner") + count("BusyOverlay"), 0u);
}

TEST_F(ShellDialogsTest, TheLastAnswerToTheQuitQuestionCounts) {
    game().back();
    game().back();
    EXPECT_EQ(count("QuitConfirmationOverlay"), 1u);
    game().wait(1);
    // Found beforehand, so that the tap can follow the one on Quit with no time between; Cancel,
    // coming last, has to win.
    const Point cancel = game().find({.text = "Cancel"})->bounds.centre();
    game().tapOn({.text = "Quit"});
    game().tap(cancel);
    game().wait(1);
    EXPECT_EQ(count("QuitConfirmationOverlay"), 0u);
    EXPECT_FALSE(game().exited());

    game().back();
    game().tapOn({.text = "Quit"});
    game().wait(1);
    EXPECT_TRUE(game().exited());
}

TEST_F(ShellDialogsTest, BackClosesTheUpperOfTwoDialogsAndThenBelongsToTheScreen) {
    game().page("difficulty");
    Root::inst->currentScreen->add<overlays::StoryOverlay>();
    Root::inst->currentScreen->add<overlays::Alert>("Upper", nullptr, false);
    game().back();
    // No wait comes first: the alert must be gone as soon as the key is handled.
    EXPECT_EQ(count("Alert"), 0u);
    EXPECT_TRUE(game().shows({.text = "Once Upon a Time"}));
    game().back();
    EXPECT_EQ(game().screen(), "MainMenu");
}

TEST_F(ShellDialogsTest, AMenuStillEntersAndLeavesWhenASpinnerStopsEveryTween) {
    const auto flashSpinner = [] {
        Root::inst->showSpinner();
        Root::inst->removeSpinner();
    };
    game().page("difficulty");
    // Strikes while the menu enters; the second call strikes while it leaves.
    flashSpinner();
    game().tapOn({.name = "closeBtn"});
    flashSpinner();
    EXPECT_TRUE(game().waitForScreen("MainMenu", 3));
}

} // namespace
} // namespace game
