/*
 * Drives widgets and effects on a blank page of a running game and checks what a player would see
 * or hear of them: colours, bounds, sounds and reports. The fixture starts the game before each
 * test; the tests add their nodes to its page, touch them with tap and let time run with wait.
 * Taking the sounds also empties their list, so a check covers only what has started since the one
 * before.
 */
#include "game/Config.hpp"
#include "game/Root.hpp"
#include "game/ui/FlashFX.hpp"
#include "game/ui/MainMenuButton.hpp"
#include "game/ui/MenuButton.hpp"
#include "game/ui/PopFX.hpp"
#include "game/ui/ProgressBar.hpp"
#include "game/ui/TorvParticleAnim.hpp"
#include "game/utils/DisplayUtils.hpp"
#include "runtime/controls/SkinnedButton.hpp"
#include "runtime/display/Filter.hpp"
#include "runtime/display/ParticleSystem.hpp"
#include "runtime/motion/Tween.hpp"
#include "tests/support/GameTest.hpp"

namespace game::ui {
namespace {

using testing::ElementsAre;

/// A running game on a page with nothing on it.
class Kit : public support::GameTest {
protected:
    Kit() {
        start();
        game().page("blank");
        page = Root::inst->currentScreen;
        // Drops whatever the start and the change of page have played, so that a test meets only
        // its own sounds.
        game().takeSounds();
    }

    Sprite* page;
};

TEST_F(Kit, AClickOnceButtonReportsItsIdOnceAndThenStaysSilent) {
    std::vector<std::string> reported;
    const Callback<const std::string&> report{page, [&](const std::string& id) { reported.push_back(id); }};
    MenuButton* button = page->add<MenuButton>(200, 60, "Go", 30, report, true, true);
    button->id = "go";
    button->setPosition(100, 300);

    // The button spans 100 to 300 across and 300 to 360 down, so both taps hit its middle; the
    // second must change nothing.
    game().tap({200, 330});
    game().tap({200, 330});
    EXPECT_THAT(reported, ElementsAre("go"));
    EXPECT_THAT(game().takeSounds(), ElementsAre("click"));
    EXPECT_EQ(button->alpha(), 0.5);
}

TEST_F(Kit, ALargeButtonReportsAfterItsFlashUnlessItIsLocked) {
    for (const bool locked : {false, true}) {
        int reports = 0;
        page->add<MainMenuButton>(100, 300, "Go", Callback<MainMenuButton*>{page, [&] { ++reports; }}, "go", "regular",
                                  locked);
        game().tap({200, 330});
        game().wait(0.4);
        // The locked button has reported within 0.4 seconds, the other reports between 0.4 and
        // 0.6, and neither does so twice.
        EXPECT_EQ(reports, locked ? 1 : 0);
        game().wait(0.2);
        EXPECT_EQ(reports, 1);
    }
}

TEST_F(Kit, TheDailyRewardButtonTurnsGoldenEveryEightSecondsUntilItIsStopped) {
    MainMenuButton* button = page->add<MainMenuButton>(100, 300, "Go", nullptr, "lottery");
    const Image* skin = static_cast<runtime::controls::SkinnedButton*>(button->childAt(0))->defaultSkin();
    // The waits add up, so the colour is read at 1.8, 2.2, 6.8, 7.2, 10.2 and 15.2 seconds. The
    // last two repeat 2.2 and 7.2 one period of eight seconds later.
    const std::pair<double, bool> steps[]{{1.8, false}, {0.4, true}, {4.6, true}, {0.4, false}, {3, true}, {5, false}};
    for (const auto& [seconds, golden] : steps) {
        game().wait(seconds);
        EXPECT_EQ(skin->color(), golden ? 0xF5C647 : Config::getInstance()->theme_color_light) << seconds;
    }

    button->inOutTransition();
    // This ends at 19.2 seconds, 3.2 into the third period, where the button would be golden had
    // it not been stopped.
    game().wait(4);
    EXPECT_EQ(skin->color(), Config::getInstance()->theme_color_light);
    EXPECT_FALSE(game().shows({.className = "ParticleSystem", .within = "MainMenuButton"}));
}

TEST_F(Kit, TheCountdownRaisesEachAlarmOnceUntilItIsReset) {
    ProgressBar* countdown = page->add<ProgressBar>(400, 20);
    const auto* bar = static_cast<Quad*>(countdown->childAt(1));
    countdown->useAlarms();
    // At 0.4 the bar keeps its first colour and at 0.39 it has changed; by 0.19 it has changed
    // again and started the ticking. The ratios 1.5 and -0.2 are clamped to 1 and 0, and the last
    // must not start a second tick.
    const std::tuple<double, Color, std::size_t> steps[]{
        {1.5, 0xEEEEEE, 0}, {0.4, 0xEEEEEE, 0}, {0.39, 0xFF8000, 0}, {0.19, 0xEE3F04, 1}, {-0.2, 0xEE3F04, 0}};

    // The second round passes only if resetForBonusRound arms the alarms again.
    for (int round = 0; round < 2; ++round) {
        countdown->resumeCountdown();
        for (const auto& [ratio, color, ticksStarted] : steps) {
            countdown->setRatio(ratio);
            EXPECT_EQ(countdown->ratio(), std::clamp(ratio, 0.0, 1.0));
            EXPECT_EQ(bar->color(), color) << ratio;
            EXPECT_EQ(game().takeSounds().size(), ticksStarted) << ratio;
        }
        // The ratio is still 0 here, so resuming has to bring the ticking back although its alarm
        // was raised before.
        countdown->stopCountdown();
        countdown->resumeCountdown();
        EXPECT_THAT(game().takeSounds(), ElementsAre("tictac"));
        countdown->resetForBonusRound();
    }
}

TEST_F(Kit, APopEndsWhereTheNodeWas) {
    Quad* quad = page->add<Quad>(100, 40);
    quad->setPosition(10, 10);
    PopFX::play(quad);
    EXPECT_EQ(quad->bounds().centre(), Point(60, 30));
    // The pop begins at a tenth of the size around the unchanged centre, (10 + 100 / 2, 10 + 40 /
    // 2), so position and scale must move together.
    EXPECT_NEAR(quad->width(), 10, 1e-6);
    game().wait(0.7);
    EXPECT_EQ(quad->bounds(), Rect(10, 10, 100, 40));
}

TEST_F(Kit, AFlashEndsTheTweensOfItsNodeAndNeverLeavesItBright) {
    Quad* quad = page->add<Quad>(100, 40);
    int finished = 0;
    const Callback<> count{page, [&] { ++finished; }};
    // Lasts ten seconds, so it would still be active at 0.6 if the flash had not ended it.
    const Tween slide = tweenTo(quad, 10).x(100);
    FlashFX::play(quad, 0.5, 1, count);
    EXPECT_FALSE(quad->filter()->isNeutral());
    game().wait(0.6);
    EXPECT_TRUE(quad->filter()->isNeutral());
    EXPECT_FALSE(slide.active());

    FlashFX::play(quad, 0.5, 1, count);
    // Cuts the flash off early: the filter must still become neutral, and the callback must not be
    // counted.
    stopAllTweens();
    game().wait(0.1);
    EXPECT_TRUE(quad->filter()->isNeutral());

    FlashFX::play(quad, 0.5);
    quad->removeFromParent(true);
    game().wait(0.6);
    // The first flash alone ran to its end with a callback; the second was cut off and the third
    // was given none.
    EXPECT_EQ(finished, 1);
}

TEST_F(Kit, APresetEmitsFromEachRenderUntilItIsStopped) {
    TorvParticleAnim* sparkles = make<TorvParticleAnim>(page, TorvParticleAnim::TICKET_FOUND);
    Quad* ticket = page->add<Quad>(80, 40);
    ticket->setPosition(100, 200);
    for (int round = 0; round < 2; ++round) {
        sparkles->renderParticles(ticket);
        game().wait(0.5);
        EXPECT_GT(sparkles->ps->numParticles(), 0);
        sparkles->stop();
        // Particles already in flight must be gone by then too, not just new ones held back.
        game().wait(0.5);
        EXPECT_EQ(sparkles->ps->numParticles(), 0);
    }
    // The emitter sits halfway down the ticket's left edge, at 200 + 40 / 2 = 220, with a variance
    // of the full width and half the height.
    EXPECT_EQ(sparkles->ps->emitter, Point(100, 220));
    EXPECT_EQ(sparkles->ps->config.emitterVariance, Point(80, 20));
}

TEST_F(Kit, PicturesFillOrFitTheirRoom) {
    using utils::DisplayUtils;
    constexpr Rect room{0, 0, 480, 800};
    // Each picture is twice as wide as high. Filling the room scales 1000 by 500 by 800 / 500 =
    // 1.6 and centres it at (480 - 1600) / 2 = -560. Fitting scales it by 0.48 and leaves 560 free
    // in height: half of that lies above when centred, all of it with "BR". The small picture
    // keeps its size unless the last argument is false.
    const std::tuple<double, std::function<void(Node*)>, Rect> cases[]{
        {1000, [&](Node* picture) { DisplayUtils::fitIntoRect(picture, room, true, "T"); }, {-560, 0, 1600, 800}},
        {1000, [&](Node* picture) { DisplayUtils::fitIntoRect(picture, room, false); }, {0, 280, 480, 240}},
        {1000, [&](Node* picture) { DisplayUtils::fitIntoRect(picture, room, false, "BR"); }, {0, 560, 480, 240}},
        {1000, [&](Node* picture) { DisplayUtils::resizeToFill(picture, room); }, {-560, 0, 1600, 800}},
        {100, [&](Node* picture) { DisplayUtils::resizeToFit(picture, 480, 800); }, {190, 375, 100, 50}},
        {100, [&](Node* picture) { DisplayUtils::resizeToFit(picture, 480, 800, false); }, {0, 280, 480, 240}}};
    for (const auto& [width, place, expected] : cases) {
        Quad* picture = page->add<Quad>(width, width / 2);
        place(picture);
        EXPECT_EQ(picture->bounds(), expected);
    }
}

} // namespace
} // namespace game::ui
