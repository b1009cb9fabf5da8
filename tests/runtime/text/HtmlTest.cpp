/*
 * Feeds markup to parseHtml and checks the characters that come out and the format of each. One
 * test is about text surviving broken markup, the other about which style applies where. Styles
 * start from the format passed in, are changed by the style sheet and by attributes, and return to
 * their former state when an element closes.
 */
#include "runtime/text/Html.hpp"

#include "runtime/text/Utf8.hpp"

#include <gtest/gtest.h>

namespace runtime::text {
namespace {

TEST(Html, KeepsEveryWordWhateverTheMarkup) {
    // Unknown or unmatched tags vanish but their text stays, and a tag that never closes is text
    // itself. An unknown entity is kept as written. In the last case a broken UTF-8 sequence
    // becomes one replacement character, also where it has two bytes.
    const std::pair<const char*, const char*> cases[] = {
        {"<h3>Continue</h3><span class='smaller'>with us</span>", "Continue\nwith us"},
        {"<h1>A</h1>\n<p>b<br>c<BR/>d</p><p>e</p>", "A\nb\nc\nd\ne"},
        {"a<p>b</p>", "a\nb"},
        {"&lt;&amp;&#65;&#xE9;&bogus; R&D", "<&Aé&bogus; R&D"},
        {"1 < 2 and <b>3 > 2", "1 < 2 and 3 > 2"},
        {"</i>a<blink x= y='>b</b>c<", "abc<"},
        {"<font color='#zz' size='-3'>a</font><font color", "a<font color"},
        {"caf\xC3 \xF0\x9F\x8C\xB2\xC0\x80", "caf\uFFFD \U0001F332\uFFFD"},
    };
    for (const auto& [html, text] : cases)
        EXPECT_EQ(encodeUtf8(parseHtml(html, {}).characters()), text) << html;
}

TEST(Html, StylesNestAndEndWithTheirElement) {
    const StyleSheet styles{{"p", {.font = "Lato", .size = 10, .leading = -4}},
                            {"p.big", {.size = 20, .leading = 20}},
                            {".close", {.leading = 4}}};
    const StyledText text = parseHtml("<span class='close'><p class=\"big\">a<font color='#fedf39'><b>b</font>c</p>"
                                      "</span><p>d</p>e",
                                      {.font = "Title", .size = 42, .color = 0xFFFFFF}, styles);

    ASSERT_EQ(text.characters(), U"abc\nd\ne");
    // The leading of 4 comes from the class of the enclosing span and prevails over the 20 of
    // p.big. Outside the span the plain p gives -4 again.
    const TextFormat big{.font = "Lato", .size = 20, .color = 0xFFFFFF, .leading = 4};
    EXPECT_EQ(text.formatAt(0), big);
    EXPECT_EQ(text.formatAt(1).color, 0xFEDF39u);
    EXPECT_EQ(text.formatAt(2), big);
    // Line breaks count as characters: d is at 4 and e at 6.
    EXPECT_EQ(text.formatAt(4).leading, -4);
    EXPECT_EQ(text.formatAt(6).size, 42);
}

} // namespace
} // namespace runtime::text
