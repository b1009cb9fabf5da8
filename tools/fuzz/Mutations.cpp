/*
 * Makes a slightly different input out of a given one. About once in ten the bytes are changed
 * whatever the format. Otherwise XML and JSON are parsed, given one to five edits of their values
 * or structure and written out again, while plain bytes and documents that do not parse are
 * changed as text. The choices made here come from the dice, so that a seed repeats them.
 */
#include "tools/fuzz/Mutations.hpp"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <sstream>

namespace tools::fuzz {
namespace {

using monkey::Dice;
using nlohmann::json;

constexpr std::size_t mostEdits = 5;

// clang-format off
constexpr const char* awkwardNumbers[] = {
    "0", "1", "-1", "2", "199", "200", "0.5", "1e-9", "1e-320", "-1000", "65536", "1000000", "1073741824", "2147483647",
    "-2147483647", "-2147483648", "4294967296", "9007199254740992", "1e30", "-1e30", "1e308", "-1e308",
};
constexpr const char* awkwardTexts[] = {
    "", " ", "true", "false", "yes", "nan", "inf", "0xFFFFFFFFF", "..", "../../x", "/", "{}%s", "\xff\xfe", "森🍄", "\n\n",
    "<font size='1e9'>W", "<font size='-4'>", "<h1><b><br>", "&#1114112;&#xD800;&#0;", "incomprehensibilities",
};
// clang-format on

class Mutator {
public:
    Mutator(Dice& dice, const ChangeBytes& changeBytes) : dice_(dice), changeBytes_(changeBytes) {}

    std::string changeText(std::string text) {
        if (dice_.oneIn(2))
            return changeBytes_(std::move(text));
        // The place may be just past the last character, which appends and also makes an empty
        // text possible. Up to three characters give way to the new value, and fewer at the end:
        // "abcdef" with place 2, three dropped and "-1" becomes "ab-1f".
        const std::size_t place = dice_.below(text.size() + 1);
        const std::size_t dropped = dice_.below(4);
        return text.replace(place, dropped, awkwardValue());
    }

    void edit(pugi::xml_document& document) {
        // Selected anew for each edit, since an earlier one may have removed nodes.
        const pugi::xpath_node_set values = document.select_nodes("//@* | //text()");
        // Takes the elements below the root but not the root itself, so the document keeps exactly
        // one. A document that is nothing but an empty root comes out unchanged.
        const pugi::xpath_node_set elements = document.select_nodes("/*//*");
        if (!values.empty() && !dice_.oneIn(4))
            changeValue(values);
        else if (!elements.empty())
            changeStructure(elements);
    }

    // Goes down from the root by one random member at a time, until it meets a plain value, an
    // empty container or a roll of one in twenty, and replaces what it has reached. On the way, a
    // step may instead erase the member or, in an array, repeat it.
    void edit(json& value) {
        if (!value.is_structured() || value.empty() || dice_.oneIn(20)) {
            value = replacementFor(value);
            return;
        }
        const auto member = std::next(value.begin(), static_cast<std::ptrdiff_t>(dice_.below(value.size())));
        // For the repeat, the member is copied before push_back is called, as the growing array
        // may move the element elsewhere.
        if (dice_.oneIn(15))
            value.erase(member);
        else if (value.is_array() && dice_.oneIn(6))
            value.push_back(json(*member));
        else
            edit(*member);
    }

private:
    std::string awkwardValue() { return dice_.oneIn(3) ? dice_.among(awkwardTexts) : dice_.among(awkwardNumbers); }

    static const char* valueOf(const pugi::xpath_node& holder) {
        return holder.attribute() ? holder.attribute().value() : holder.node().value();
    }

    void changeValue(const pugi::xpath_node_set& values) {
        const pugi::xpath_node& holder = dice_.among(values);
        std::string value = valueOf(holder);
        // A flag is turned round, since most other texts would just be read as one of its two
        // values. A value borrowed from elsewhere in the document, in the next case, has a better
        // chance than an invented one of naming something that exists.
        if (value == "true" || value == "false")
            value = value == "true" ? "false" : "true";
        else if (dice_.oneIn(6))
            value = valueOf(dice_.among(values));
        else
            value = dice_.oneIn(4) ? changeText(value) : awkwardValue();
        // Exactly one of the two is present in each node of the selection. The setters take a C
        // string, so a value with a zero byte in it ends there.
        holder.attribute() ? holder.attribute().set_value(value.c_str()) : holder.node().set_value(value.c_str());
    }

    // The rolls follow one another, so a copy and a removal each come up about one time in three,
    // and a move and a cut one time in six. Moving an element into itself or its own descendants
    // is refused by pugixml and changes nothing. The cut removes all siblings after the element
    // and stops when there is no next one.
    void changeStructure(const pugi::xpath_node_set& elements) {
        const pugi::xml_node element = dice_.among(elements).node();
        pugi::xml_node parent = element.parent();
        if (dice_.oneIn(3))
            parent.append_copy(element);
        else if (dice_.oneIn(2))
            parent.remove_child(element);
        else if (dice_.oneIn(2))
            dice_.among(elements).node().append_move(element);
        else
            while (parent.remove_child(element.next_sibling())) {
            }
    }

    // Mostly keeps the type, so that the change gets past checks of the type and reaches the code
    // behind them. About one in eight gives another type on purpose. Numbers, nulls and whole
    // containers end up as a number.
    json replacementFor(const json& value) {
        if (dice_.oneIn(8))
            return dice_.among(std::array{json(), json::array(), json::object(), json(true), json("1"), json(1)});
        if (value.is_boolean())
            return !value.get<bool>();
        if (value.is_string())
            return dice_.oneIn(2) ? changeText(value.get<std::string>()) : awkwardValue();
        // Parsing keeps the kind of number: "2" becomes an integer and "0.5" a floating-point
        // value.
        return json::parse(dice_.among(awkwardNumbers));
    }

    Dice& dice_;
    const ChangeBytes& changeBytes_;
};

} // namespace

std::string mutate(const std::string& input, Format format, Dice& dice, const ChangeBytes& changeBytes) {
    Mutator mutator(dice, changeBytes);
    const auto editSeveral = [&](auto& document) {
        for (std::size_t edits = 1 + dice.below(mostEdits); edits > 0; --edits)
            mutator.edit(document);
    };
    if (dice.oneIn(10))
        return changeBytes(input);
    if (pugi::xml_document document; format == Format::Xml && document.load_buffer(input.data(), input.size())) {
        editSeveral(document);
        std::ostringstream text;
        // Given alone, this flag also leaves out the default indentation, so the text does not
        // swell with its depth.
        document.save(text, "", pugi::format_no_declaration);
        return text.str();
    }
    if (json document = json::parse(input, nullptr, false); format == Format::Json && !document.is_discarded()) {
        editSeveral(document);
        // An edit can bring in bytes that are no UTF-8, such as "\xff\xfe". The handler writes a
        // replacement character for them, where the default one would throw.
        return document.dump(1, ' ', false, json::error_handler_t::replace);
    }
    return mutator.changeText(input);
}

} // namespace tools::fuzz
