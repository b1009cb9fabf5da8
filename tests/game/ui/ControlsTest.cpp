/*
 * Plays touches and key presses into a button and text inputs on the stage and checks what they
 * make of them. The fixture prepares the game in its constructor, so each test starts with a fresh
 * one. Touches carry a finger number, which lets a test interleave two fingers, while typed text
 * goes to whichever input has the focus.
 */
#include "game/Prelude.hpp"
#include "runtime/controls/SkinnedButton.hpp"
#include "runtime/controls/TextInput.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/input/Keyboard.hpp"
#include "runtime/text/Canvas.hpp"
#include "tests/support/GameTest.hpp"

namespace game {
namespace {

using namespace runtime::controls;

class Controls : public support::GameTest {
protected:
    Controls() { prepare(); }

    // Only y is set, so the tests tap at x 100 and 20 below y, the middle of the 200 by 40 box.
    TextInput* addInput(double y) {
        const auto input = Stage::current().add<TextInput>(200, 40, TextFormat{.size = 20});
        input->setY(y);
        return input;
    }

    static void press(std::initializer_list<std::uint32_t> keys) {
        for (const std::uint32_t code : keys)
            Keyboard::current().press(code);
    }
};

TEST_F(Controls, AButtonTriggersOnlyForAPressThatEndsOnOrNearIt) {
    const auto skin = make<Image>(make<Texture>(Canvas(4, 4).bitmap()));
    SkinnedButton* button = Stage::current().add<SkinnedButton>(
        SkinnedButton::Look{.width = 200, .height = 50, .defaultSkin = skin}, "Press");
    int triggers = 0;
    button->on(Event::triggered, {button, [&] { ++triggers; }});

    // Each step runs between finger 1 going down in the middle of the button and coming up again.
    // The button is 200 wide, so a release at x 205 is 5 outside and still counts. Disabling or
    // suspending cancels the press for good, even if it is undone before the release.
    const std::tuple<const char*, std::function<void()>, int> cases[]{
        {"a plain press", [] {}, 1},
        {"a slip just off the edge",
         [&] {
             game().move(1, {205, 25});
         },
         1},
        {"a drag away",
         [&] {
             game().move(1, {400, 400});
         },
         0},
        {"a drag away and back",
         [&] {
             game().move(1, {400, 400}), game().move(1, {20, 20});
         },
         1},
        {"a second finger",
         [&] {
             game().down(2, {30, 30}), game().up(2);
         },
         1},
        {"disabled meanwhile", [&] { button->setEnabled(false), button->setEnabled(true); }, 0},
        {"suspended meanwhile", [&] { game().suspend(), game().resume(); }, 0}};
    for (const auto& [name, meanwhile, expected] : cases) {
        triggers = 0;
        game().down(1, {100, 25});
        EXPECT_TRUE(button->pressed()) << name;
        meanwhile();
        game().up(1);
        EXPECT_EQ(triggers, expected) << name;
        // Holds for cancelled presses too, so that the next case starts from a released button.
        EXPECT_FALSE(button->pressed()) << name;
    }
}

TEST_F(Controls, AnInputEditsAtItsCaretWithinItsLimits) {
    TextInput* input = addInput(0);
    game().tap({100, 20});
    // The line break is dropped, leaving "aécd". Two steps left put the caret before c, backspace
    // removes the whole é, and b makes "abcd". At the start backspace does nothing and forward
    // delete takes the a; at the end forward delete does nothing.
    game().type("aé\ncd");
    press({key::left, key::left, key::backspace});
    game().type("b");
    press({key::home, key::backspace, key::forwardDelete, key::end, key::forwardDelete});
    EXPECT_EQ(input->text(), "bcd");

    input->setText("");
    input->setRestrict("0-9");
    input->setMaxChars(3);
    input->setDisplayAsPassword(true);
    // The x fails the restriction and uses up none of the three places, so 1, 2 and 3 fit and 4
    // and 5 are refused. The mask changes only what is drawn, not what text() returns.
    game().type("1x2345");
    EXPECT_EQ(input->text(), "123");
    EXPECT_TRUE(game().shows({.text = "•••"}));
    EXPECT_FALSE(game().shows({.text = "123"}));
}

TEST_F(Controls, OnlyTheFocusedInputTakesText) {
    TextInput* first = addInput(0);
    TextInput* second = addInput(100);
    game().tap({100, 20});
    game().type("a");
    game().tap({100, 120});
    game().type("b");

    // Four ways to lose the focus: a tap on empty stage, enter, back and removal. Removal stands
    // last because it takes the input off the stage.
    const std::function<void()> waysToLeave[]{[&] {
                                                  game().tap({400, 400});
                                              },
                                              [&] { press({key::enter}); }, [&] { game().back(); },
                                              [&] { second->removeFromParent(); }};
    for (const auto& leave : waysToLeave) {
        second->setFocus();
        leave();
        game().type("x");
        EXPECT_FALSE(Keyboard::current().textInputActive());
    }
    // The x typed after each leave must have reached neither input.
    EXPECT_EQ(first->text(), "a");
    EXPECT_EQ(second->text(), "b");
}

} // namespace
} // namespace game
