/*
 * Drives counters, a slider, a slot machine and form validators through a simulated game, with
 * taps and waits in place of a player. Each test calls start() or prepare() before it touches a
 * widget. The counters write into a Readout, which logs the texts so that a test can check the
 * single steps as well as the last one. Waiting moves the widgets on, so expectations about
 * results stand after a wait.
 */
#include "game/torv/Counter.hpp"
#include "game/ui/form/FormValidator.hpp"
#include "game/ui/slider/Slider.hpp"
#include "game/ui/slotmachine/SlotMachine.hpp"
#include "game/utils/NumberUtils.hpp"
#include "tests/game/torv/PartnerTest.hpp"

namespace {

using namespace runtime::core;
using game::torv::Counter;
using game::ui::slider::Slider;
using game::ui::slotmachine::SlotMachine;
using testing::ElementsAre;
using PartnerWidgets = support::PartnerTest;

/// Keeps every text that it has shown.
struct Readout : Owner {
    std::vector<std::string> shown;

    // The log must hold at least one text here, as back() on an empty vector is undefined.
    const std::string& text() const { return shown.back(); }
    void setText(const std::string& text) { shown.push_back(text); }
    void setAlpha(double) {}
};

TEST_F(PartnerWidgets, DigitsRollTogetherAndLandFromTheLeft) {
    start();
    // Digits not yet settled show the same figure, and the leftmost of them settles first. For
    // "1,250" the 1 is in place at once, the 2 at "1,222" and the 5 at "1,255"; the last digit
    // then runs on through 9 to 0. Other characters stay put, and a text without digits is written
    // once.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"1,250", {"1,111", "1,222", "1,233", "1,244", "1,255", "1,256", "1,257", "1,258", "1,259", "1,250"}},
        {"x33", {"x11", "x22", "x33"}},
        {"none", {"none"}}};
    for (const auto& [number, ticks] : cases) {
        Readout readout{{}, {number}};
        std::vector<std::string> ids;
        const auto counter = make<Counter>(
            &readout, 25, true, Counter::Completion{&readout, [&](const std::string& id) { ids.push_back(id); }}, "id");
        // Drops the starting text, so that the comparison covers only what the counter writes
        // during the wait.
        readout.shown.clear();
        game().wait(1);
        EXPECT_EQ(readout.shown, ticks);
        EXPECT_THAT(ids, ElementsAre("id"));
    }
}

TEST_F(PartnerWidgets, ACountReachesItsTargetInAFewSteps) {
    start();
    Readout readout{{}, {""}};
    const auto counter = make<Counter>(&readout, 25, false);
    struct Case {
        unsigned from, to, ticks;
    };
    // Going from 1000 to 950 takes 10 writes, but 52 to 0 takes 11, since a remainder can cost one
    // more. Equal ends still give one write and one completion.
    for (const auto [from, to, ticks] :
         {Case{1000, 950, 10}, {52, 0, 11}, {7, 7, 1}, {0, 100, 10}, {0, 19'999, 40}, {0, 10'000'000, 10}}) {
        readout.shown.clear();
        int finished = 0;
        counter->setFromTo(from, to, {&readout, [&] { ++finished; }});
        game().wait(1.5);
        // ASSERT leaves the test on a wrong count. As each expected count is at least 1, text()
        // below never meets an empty log.
        ASSERT_EQ(readout.shown.size(), ticks) << from << " to " << to;
        EXPECT_EQ(readout.text(), game::utils::NumberUtils::formatNuToString(to));
        EXPECT_EQ(finished, 1);
    }
}

TEST_F(PartnerWidgets, TheSliderIsLinearForAShortRangeAndLogarithmicForALongOne) {
    start();
    struct Case {
        unsigned most;
        double x, value;
    };
    // The values for 10000 fit 1 + 10000^t, with t running from 0 to 1 along the slider: 2 at the
    // left end, 1 + 100 = 101 in the middle and 10001 at the right end.
    for (const auto [most, x, value] :
         {Case{60, 5, 1}, {60, 849, 59}, {60, 890, 60}, {10000, 5, 2}, {10000, 450, 101}, {10000, 890, 10001}}) {
        const auto slider = Root::inst->add<Slider>(900, 100, 1, most, nullptr);
        game().tap({x, 50});
        EXPECT_NEAR(slider->value, value, 1e-6) << x << " of " << most;
    }
}

TEST_F(PartnerWidgets, ReelsThatWereStoppedAndStartedAgainStillLandOnTheirSymbols) {
    start();
    int finished = 0;
    const auto machine =
        Root::inst->add<SlotMachine>(Rect{0, 0, 318, 416}, Callback<>{Root::inst, [&] { ++finished; }});
    EXPECT_EQ(machine->scale(), 0.5);
    machine->spinIdle();
    game().wait(0.3);
    // No time passes between the stop, the restart and the spin, so the final spin meets reels
    // that have had no frame to settle.
    machine->stopSpin();
    machine->spinIdle();
    machine->spin({"fourth", "first", "third"});
    // The two waits bracket the landing: the completion must come later than 4.8 and by 9.8
    // seconds after the spin, and just once.
    game().wait(4.8);
    EXPECT_EQ(finished, 0);
    game().wait(5);
    EXPECT_EQ(finished, 1);

    std::vector<std::string> middleRow;
    // Images whose y is about 0 form the middle row. Those without a texture are passed over
    // first, which also makes it valid to dereference the optional below.
    for (const auto& image : game().findAll({.className = "Image", .within = "SlotMachine"}))
        if (!image.texture.value_or("").empty() && std::abs(image.node->y()) < 0.01)
            middleRow.push_back(*image.texture);
    EXPECT_THAT(middleRow, ElementsAre("fourth", "first", "third"));
    EXPECT_THROW(make<SlotMachine>(Rect{}, nullptr, 4), std::invalid_argument);
}

TEST_F(PartnerWidgets, ValidatorsNameTheFirstFault) {
    using Check = game::ui::form::FormValidator;
    prepare(); // in 2025
    // The validators run while this array is built, so the date has to be set before it. In 2025
    // the birth years 1916 to 2025 pass, while 1915 and 2026 fail. Messages are compared to the
    // letter, double spaces included, and start with the given label. The last argument of
    // validateAge is an upper limit: 19 fails against 18, while 190 passes when no limit is given.
    const std::pair<std::string, const char*> cases[] = {
        {Check::validateTextField("\n"), "This field cannot be left blank"},
        {Check::validateTextField(" "), "ok"},
        {Check::validateEmail("", "Mail"), "Mail cannot be left blank"},
        {Check::validateEmail("fern", "Mail"), "Mail  must contain '@'"},
        {Check::validateEmail("@moss.com", "Mail"), "Mail is invalid"},
        {Check::validateEmail("fern@moss", "Mail"), "Mail   must contain a dot '.'"},
        {Check::validateEmail("fern@moss.c"), "Email is invalid"},
        {Check::validateEmail("f@.co"), "Email is invalid"},
        {Check::validateEmail("f@m.co"), "ok"},
        {Check::validateDOB_YYYY("2025"), "ok"},
        {Check::validateDOB_YYYY("1916"), "ok"},
        {Check::validateDOB_YYYY("1915", "Year"), "Incorrect Year"},
        {Check::validateDOB_YYYY("2026", "Year"), "Incorrect Year"},
        {Check::validateDOB_YYYY("1990s", "Year"), "Year is not a number"},
        {Check::validateDOB_MM("13", "Month"), "Incorrect Month"},
        {Check::validateDOB_DD("31.5"), "ok"},
        {Check::validatePhone("+44 (0) 12-34"), "ok"},
        {Check::validatePhone("12345x", "Phone"), "Phone is invalid"},
        {Check::validatePostcode("0123456789", "Code"), "Code is invalid"},
        {Check::validateAge("19", "Age", 18), "You must be younger then 18"},
        {Check::validateAge("190"), "ok"}};
    for (const auto& [result, expected] : cases)
        EXPECT_EQ(result, expected);
    // This check takes a plus sign, a digit and a six-letter ending, but refuses a capital letter.
    EXPECT_TRUE(Check::validateEmail2("fern+1@moss.museum"));
    EXPECT_FALSE(Check::validateEmail2("Fern@moss.com"));
}

} // namespace
