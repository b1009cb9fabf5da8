/*
 * Copies the application folder and makes its media cheap to load, so that the game can be started
 * once per input. Sounds and start-up pictures are simply replaced, while an atlas has its picture
 * and its description shrunk together, as the regions must go on fitting the picture.
 */
#include "tools/fuzz/LightApp.hpp"

#include "runtime/assets/Pictures.hpp"
#include "runtime/core/Files.hpp"
#include "runtime/host/Installation.hpp"

#include <pugixml.hpp>

#include <sstream>

namespace tools::fuzz {
namespace {

namespace fs = std::filesystem;
using namespace std::string_view_literals;

/// A WAV file of two samples.
constexpr auto silence =
    "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x44\xAC\0\0\x88\x58\1\0\2\0\x10\0data\4\0\0\0\0\0\0\0"sv;
// Divides both width and height, which leaves about one pixel in 256.
constexpr int coarseness = 16;

std::string blankPicture(int width, int height) {
    runtime::core::Bitmap picture(width, height);
    std::ranges::fill(picture.pixels, 0xFF);
    return runtime::assets::encodePng(picture);
}

void coarsenAtlas(const support::AppFolder& app, const fs::path& picture, const fs::path& description) {
    const auto original = runtime::assets::decodePicture(runtime::core::readFile(picture));
    // The division drops the remainder, and adding 1 makes up for it. A picture 1000 wide becomes
    // 62 + 1 = 63, so a region that ended at its right edge, now at 62.5, still lies inside.
    app.replace(picture, blankPicture(original.width / coarseness + 1, original.height / coarseness + 1));

    pugi::xml_document atlas;
    atlas.load_file(description.c_str());
    for (pugi::xml_node region : atlas.document_element()) {
        // The scale is divided along with the measures, which keeps the size on the stage. A
        // region 160 wide without a scale first gets 1 and ends up 10 wide at 0.0625, and 10 /
        // 0.0625 is 160 again.
        if (!region.attribute("scale"))
            region.append_attribute("scale") = 1;
        for (pugi::xml_attribute measure : region.attributes())
            if (measure.name() != "name"sv)
                measure = measure.as_double() / coarseness;
    }
    std::ostringstream text;
    atlas.save(text);
    app.replace(description, text.str());
}

} // namespace

support::AppFolder makeLightApp(const fs::path& place) {
    support::AppFolder app(runtime::host::Installation::defaultPackage(), place);
    // The list is complete before the first file is replaced, so the writing cannot disturb the
    // walk through the folder.
    const std::vector<fs::path> files(fs::recursive_directory_iterator(app.path()), {});
    for (const fs::path& file : files) {
        // An XML file of the same name beside a picture marks it as an atlas. Pictures that match
        // none of the cases below stay as they are.
        const fs::path description = fs::path(file).replace_extension(".xml");
        if (file.extension() == ".ogg" || file.extension() == ".mp3")
            app.replace(file, silence);
        else if (file.stem().string().starts_with("startup") || file.parent_path().filename() == "foregrounds")
            app.replace(file, blankPicture(6, 10));
        else if ((file.extension() == ".png" || file.extension() == ".jpg") && exists(description))
            coarsenAtlas(app, file, description);
    }
    return app;
}

} // namespace tools::fuzz
