#include "art/icons/Icons.hpp"

#include "art/bake/Files.hpp"
#include "art/bake/Machine.hpp"
#include "art/picture/Svg.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace art::icons {

const bake::Package& package() {
    static const bake::Package collection{"@iconify-json/noto", bake::machine::projectRoot() /
                                                                    "art/node_modules/@iconify-json/noto/icons.json"};
    return collection;
}

picture::Picture draw(std::string_view name, int size, double degrees) {
    static const nlohmann::json icons = nlohmann::json::parse(bake::readFile(package().locate())).at("icons");
    const auto icon = icons.find(name);
    if (icon == icons.end())
        throw std::runtime_error(fmt::format("the package {} has no picture named {}", package().name, name));

    // The pictures are 128 units wide; the view leaves them room to turn.
    const std::string document = fmt::format(
        "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' viewBox='-32 -32 192 192'>"
        "<g transform='rotate({} 64 64)'>{}</g></svg>",
        degrees, icon->at("body").get<std::string>());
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
