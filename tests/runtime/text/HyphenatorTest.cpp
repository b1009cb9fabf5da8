/*
 * Compares a hyphenator whose patterns were read by a worker with one that reads them directly,
 * then repeats the preparation with a path that does not exist. wait() comes before hyphenator(),
 * so the worker has finished by the time the result is asked for.
 */
#include "runtime/text/Hyphenator.hpp"
#include "runtime/core/Workers.hpp"
#include "runtime/text/Fonts.hpp"

#include <gtest/gtest.h>

namespace runtime::text {
namespace {

constexpr const char* patterns = "/usr/share/hyphen/hyph_en_US.dic";

TEST(Hyphenator, PatternsReadAheadOnAWorkerDivideAsThoseReadWhenNeeded) {
    const std::vector<std::size_t> expected = Hyphenator(patterns).divide(U"butterfly");
    ASSERT_FALSE(expected.empty());

    core::Workers workers;
    Fonts ahead("", patterns);
    ahead.prepareHyphenator();
    workers.wait();
    const Hyphenator& made = ahead.hyphenator();
    EXPECT_EQ(made.divide(U"butterfly"), expected);
    // Asking again gives the same object, so a reference to it stays usable.
    EXPECT_EQ(&ahead.hyphenator(), &made);

    Fonts missing("", "/nonexistent/hyph.dic");
    missing.prepareHyphenator();
    workers.wait();
    // Missing patterns are no error: the hyphenator exists but divides nothing.
    EXPECT_FALSE(missing.hyphenator().divides());
    EXPECT_TRUE(missing.hyphenator().divide(U"butterfly").empty());
    workers.deliver();
}

} // namespace
} // namespace runtime::text
