#include "art/icons/Icons.hpp"

#include "art/bake/Files.hpp"
#include "art/bake/Machine.hpp"
#include "art/picture/Svg.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <vector>

namespace art::icons {

const bake::Package& package() {
    static const bake::Package collection{"@iconify-json/noto", bake::machine::projectRoot() /
                                                                    "art/node_modules/@iconify-json/noto/icons.json"};
    return collection;
}

namespace {

/// A picture made from another by leaving out some of its shapes, where the package draws more than a thing is.
struct Cut {
    std::string_view name, from;
    /// The shapes kept, by their places in the drawing: [first, last).
    std::vector<std::pair<int, int>> kept;
};

const std::vector<Cut>& cuts() {
    // The string of beads without its tassel and clasp is a necklace.
    static const std::vector<Cut> all{{"bead-necklace", "prayer-beads", {{0, 78}, {79, 82}}}};
    return all;
}

/// The shapes of a drawing that is a plain list of elements, each closed in its own tag.
std::vector<std::string> shapesOf(const std::string& body) {
    std::vector<std::string> shapes;
    for (std::size_t start = 0; start < body.size();) {
        const std::size_t end = body.find("/>", start);
        if (body[start] != '<' || end == std::string::npos)
            throw std::runtime_error("a cut picture must be a list of closed elements");
        shapes.push_back(body.substr(start, end + 2 - start));
        start = end + 2;
    }
    return shapes;
}

std::string bodyOf(std::string_view name) {
    static const nlohmann::json icons = nlohmann::json::parse(bake::readFile(package().locate())).at("icons");
    const auto cut = std::ranges::find(cuts(), name, &Cut::name);
    const auto icon = icons.find(cut == cuts().end() ? name : cut->from);
    if (icon == icons.end())
        throw std::runtime_error(fmt::format("the package {} has no picture named {}", package().name, name));
    std::string body = icon->at("body").get<std::string>();
    if (cut == cuts().end())
        return body;
    const std::vector<std::string> shapes = shapesOf(body);
    body.clear();
    for (const auto& [first, last] : cut->kept)
        for (int i = first; i < std::min(last, int(shapes.size())); ++i)
            body += shapes[i];
    return body;
}

} // namespace

picture::Picture draw(std::string_view name, int size, double degrees) {

    // The pictures are 128 units wide; the view leaves them room to turn.
    const std::string document = fmt::format(
        "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' viewBox='-32 -32 192 192'>"
        "<g transform='rotate({} 64 64)'>{}</g></svg>",
        degrees, bodyOf(name));
    const picture::Picture drawn = picture::rasteriseSvg(document, size * 3 / 2, size * 3 / 2);
    return drawn.cropped(drawn.visibleBounds());
}

bake::Recipe licenceRecipe() {
    static constexpr auto credit =
        "Hidden items and some icons are painted from the Noto Emoji pictures, copyright Google Inc.\n";
    // The package names its licence but does not hold the text.
    const bake::Package text{"base-files", "/usr/share/common-licenses/Apache-2.0"};
    return {.name = "licences/noto-emoji",
            .sources = {"art/icons"},
            .packages = {text},
            .memoryMegabytes = 1,
            .bake = [text](const bake::Oven& oven) {
                bake::writeFile(oven.output("licences/noto-emoji.txt"), credit + bake::readFile(text.locate()));
            }};
}

} // namespace art::icons
