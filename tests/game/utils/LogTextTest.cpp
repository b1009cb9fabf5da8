/*
 * Logs two messages to a box and reads them back from its second child, a text field, where a line
 * break follows each message, the last one included.
 */
#include "game/utils/LogText.hpp"

#include "tests/support/GameTest.hpp"

namespace game::utils {
namespace {

using LogTextTest = support::GameTest;

TEST_F(LogTextTest, KeepsEachMessageOnALineOfItsOwn) {
    prepare();
    const auto box = make<LogText>();
    box->log("first");
    box->log("second");
    EXPECT_EQ(box->width(), 700);
    EXPECT_EQ(box->height(), 650);
    const auto* lines = dynamic_cast<TextField*>(box->childAt(1));
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->text(), "first\nsecond\n");
}

} // namespace
} // namespace game::utils
