/*
 * Turns the markup of a label into styled text in one pass. The parser eats its input from the
 * front, trying a tag, then an entity, then a line break, and taking what remains as plain text. A
 * stack of open elements holds the format in force, and its last element styles whatever is
 * written. The break that a block calls for is put off until something follows it, so a text does
 * not end in an empty line because of its last block.
 */
#include "runtime/text/Html.hpp"

#include "runtime/text/Utf8.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace runtime::text {

namespace {

constexpr auto npos = std::string_view::npos;
constexpr std::string_view blanks = " \t\r\n";
constexpr std::uint32_t largestFontSize = 1000;
constexpr std::size_t longestEntity = 10;

constexpr std::array<std::pair<std::string_view, char32_t>, 6> namedEntities{
    {{"lt", U'<'}, {"gt", U'>'}, {"amp", U'&'}, {"quot", U'"'}, {"apos", U'\''}, {"nbsp", 0xA0}}};

struct Tag {
    std::string name;
    bool closing = false;
    std::map<std::string, std::string> attributes;
};

std::string lowerCase(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), [](unsigned char c) { return std::tolower(c); });
    return result;
}

// The whole string must be a number: "12px", a sign, an empty string or a value beyond 32 bits
// gives nothing.
std::optional<std::uint32_t> toNumber(std::string_view digits, int base) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    return error == std::errc() && end == digits.data() + digits.size() ? std::optional(value) : std::nullopt;
}

void skip(std::string_view& text, std::string_view characters) {
    // When only such characters are left, the search gives `npos`, which the minimum turns into
    // the full length.
    text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
}

std::string_view takeUntil(std::string_view& text, std::string_view delimiters) {
    const std::string_view taken = text.substr(0, text.find_first_of(delimiters));
    text.remove_prefix(taken.size());
    return taken;
}

// A quoted value ends at the same kind of quote that began it, or at the end of the tag if that
// quote is missing. A bare value runs to the next blank.
std::string_view takeAttributeValue(std::string_view& text) {
    skip(text, blanks);
    if (!text.starts_with('"') && !text.starts_with('\''))
        return takeUntil(text, blanks);
    const std::string_view quote = text.substr(0, 1);
    text.remove_prefix(1);
    const std::string_view value = takeUntil(text, quote);
    skip(text, quote);
    return value;
}

/// Reads what stands between '<' and '>'.
std::optional<Tag> readTag(std::string_view text) {
    Tag tag{.closing = text.starts_with('/')};
    skip(text, "/");
    // A tag name starts with a letter, so the '<' in "1 < 2 > 0" remains text.
    if (text.empty() || !std::isalpha(static_cast<unsigned char>(text.front())))
        return std::nullopt;

    tag.name = lowerCase(takeUntil(text, " \t\r\n/"));
    // Each turn takes a name, blanks or an equals sign, so the loop comes to an end. A name
    // without a value is dropped, and so is the slash of "br/". Of two attributes with the same
    // name, the later one counts.
    while (!text.empty()) {
        const std::string name = lowerCase(takeUntil(text, " \t\r\n="));
        skip(text, blanks);
        if (text.starts_with('=')) {
            text.remove_prefix(1);
            tag.attributes[name] = takeAttributeValue(text);
        }
    }
    return tag;
}

/// Reads what stands between '&' and ';'.
std::optional<char32_t> readEntity(std::string_view name) {
    if (name.starts_with("#x"))
        return toNumber(name.substr(2), 16);
    if (name.starts_with('#'))
        return toNumber(name.substr(1), 10);
    for (const auto& [known, character] : namedEntities)
        if (known == name)
            return character;
    return std::nullopt;
}

bool isBlock(std::string_view name) {
    return name == "p" || (name.size() == 2 && name[0] == 'h' && name[1] >= '1' && name[1] <= '6');
}

/// The style that a tag carries by itself.
Style inlineStyle(const Tag& tag) {
    Style style;
    if (tag.name == "b")
        style.bold = true;
    if (tag.name == "i")
        style.italic = true;
    if (tag.name != "font")
        return style;

    // A value that cannot be read leaves its field unset, so the element keeps what it inherits. A
    // size above `largestFontSize` is cut down to it.
    for (const auto& [name, value] : tag.attributes) {
        if (name == "color" && value.starts_with('#'))
            style.color = toNumber(std::string_view(value).substr(1), 16);
        else if (name == "face")
            style.font = value;
        else if (const auto size = toNumber(value, 10); name == "size" && size)
            style.size = std::min(*size, largestFontSize);
    }
    return style;
}

class Parser {
public:
    // The first element is the format of the whole label. `close` does not remove it, so
    // `open_.back()` is valid throughout.
    Parser(const TextFormat& format, const StyleSheet& styles) : styles_(styles), open_{{.format = format}} {}

    StyledText parse(std::string_view html) {
        while (!html.empty()) {
            if (takeTag(html) || takeEntity(html))
                continue;
            if (html.front() == '\n') {
                breakLine();
                html.remove_prefix(1);
                continue;
            }
            // The search starts at the second character because the first may be a '<' or '&' that
            // began neither a tag nor an entity. It is then written as text, and at least one
            // character is taken each time: "<3 &lt;" gives "<3 " first.
            const std::string_view text = html.substr(0, html.find_first_of("<&\n", 1));
            write(text);
            html.remove_prefix(text.size());
        }
        return std::move(result_);
    }

private:
    struct Element {
        std::string name;
        TextFormat format;
        // An enclosing element, or this one, has set the leading, and elements inside may not
        // change it.
        bool leadingFixed = false;
    };

    bool takeTag(std::string_view& html) {
        // A second '<' before any '>' shows that the first one began no tag. In "a < b <i>", the
        // first is written as text and the tag is still found.
        const std::size_t end = html.starts_with('<') ? html.find_first_of("<>", 1) : npos;
        const auto tag = end != npos && html[end] == '>' ? readTag(html.substr(1, end - 1)) : std::nullopt;
        if (!tag)
            return false;
        html.remove_prefix(end + 1);

        if (tag->name == "br")
            breakLine();
        else if (tag->closing)
            close(tag->name);
        else
            open(*tag);
        // Both the start and the end of a block ask for a new line, unless the text is empty or
        // already at one. Thus "<p>a</p><p>b</p>" becomes two lines with a single break between
        // them.
        if (isBlock(tag->name))
            blockEnded_ = !result_.characters().empty() && result_.characters().back() != U'\n';
        return true;
    }

    bool takeEntity(std::string_view& html) {
        // The semicolon must be among the first `longestEntity` characters, counting the '&'
        // itself. "&#x1F600;" has nine and is found, while an '&' in running text does not reach
        // for a distant semicolon.
        const std::size_t end = html.starts_with('&') ? html.substr(0, longestEntity).find(';') : npos;
        const auto character = end != npos ? readEntity(html.substr(1, end - 1)) : std::nullopt;
        if (!character)
            return false;
        html.remove_prefix(end + 1);
        write(encodeUtf8(*character));
        return true;
    }

    void open(const Tag& tag) {
        // Starting from a copy of the enclosing element is what makes formats inherit. An unknown
        // tag is pushed as well, with its format unchanged, so that its closing tag finds its own
        // element.
        Element element = open_.back();
        element.name = tag.name;
        // Read before any style is applied, so that the selectors of this one tag may still
        // override each other's leading. If "p" sets 2 and "p.note" sets 5, the result is 5, and a
        // span inside cannot alter it.
        const bool leadingFixed = element.leadingFixed;
        const auto apply = [&](const Style& style) {
            TextFormat& format = element.format;
            format.font = style.font.value_or(format.font);
            format.size = style.size.value_or(format.size);
            format.color = style.color.value_or(format.color);
            format.bold = style.bold.value_or(format.bold);
            format.italic = style.italic.value_or(format.italic);
            if (style.leading && !leadingFixed) {
                format.leading = *style.leading;
                element.leadingFixed = true;
            }
        };

        // From the weakest to the strongest, since each style overwrites the one before: the tag,
        // the class, the tag with the class, and last the tag's own attributes.
        std::vector<std::string> selectors{tag.name};
        if (const auto styleClass = tag.attributes.find("class"); styleClass != tag.attributes.end())
            selectors.insert(selectors.end(), {"." + styleClass->second, tag.name + "." + styleClass->second});
        for (const std::string& selector : selectors)
            if (const auto style = styles_.find(selector); style != styles_.end())
                apply(style->second);
        apply(inlineStyle(tag));
        open_.push_back(std::move(element));
    }

    /// Closes the innermost element of that name and whatever was left open inside it.
    void close(const std::string& name) {
        // The search stops above the base element, so a closing tag without a partner does
        // nothing. In "<b><i>x</b>y", closing b also ends i.
        for (std::size_t depth = open_.size() - 1; depth > 0; --depth)
            if (open_[depth].name == name)
                return open_.resize(depth);
    }

    void write(std::string_view text) {
        if (blockEnded_)
            breakLine();
        result_.append(text, open_.back().format);
    }

    void breakLine() {
        // A written break also settles the one that a block has left pending, so a line feed
        // straight after "</p>" gives one new line, not two.
        blockEnded_ = false;
        result_.append("\n", open_.back().format);
    }

    const StyleSheet& styles_;
    std::vector<Element> open_;
    StyledText result_;
    bool blockEnded_ = false; // whatever comes next starts a new line
};

} // namespace

StyledText parseHtml(std::string_view html, const TextFormat& format, const StyleSheet& styles) {
    return Parser(format, styles).parse(html);
}

} // namespace runtime::text
