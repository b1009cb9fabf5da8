/*
 * Joins pictures into three strips of equal width: two of screenshots that a tour has saved,
 * looked up by leg and name, and one of background scenes. Strips are written one by one, so a
 * missing screenshot throws but leaves the strips before it in place.
 */
#include "tools/tour/Brochure.hpp"

#include "art/picture/Files.hpp"
#include "art/picture/Filters.hpp"

#include <string>

namespace tools::tour {
namespace {

namespace fs = std::filesystem;
using art::picture::Picture;

constexpr int stripWidth = 1280;
constexpr int gap = 8;
constexpr int quality = 82;

/// The pictures are all of one shape.
void writeStrip(const std::vector<fs::path>& files, const fs::path& out) {
    // The added gap makes up for the one that the last picture does not need: four pictures give a
    // step of 1288 / 4 = 322 and a width of 314, and the last ends at 3 * 322 + 314 = 1280.
    const int step = (stripWidth + gap) / static_cast<int>(files.size());
    Picture strip;
    int x = 0;
    for (const fs::path& file : files) {
        const Picture picture = art::picture::read(file);
        const int height = picture.height() * (step - gap) / picture.width();
        // The first picture fixes the height for all; the white shows in the gaps.
        if (strip.empty())
            strip = Picture(stripWidth, height, {255, 255, 255, 255});
        strip.paste(art::picture::resized(picture, step - gap, height), x, 0);
        x += step;
    }
    art::picture::writeJpeg(strip, out, quality);
}

fs::path pictureOf(const fs::path& folder, const std::string& leg, const std::string& name) {
    // `Tour::look` puts a number in between, as in welcome-02-menu.png, so only both ends are
    // compared. "menu" does not match welcome-03-menu-golden.png.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (const fs::path& file = entry;
            file.filename().string().starts_with(leg) && file.stem().string().ends_with("-" + name))
            return file;
    throw std::runtime_error("the leg " + leg + " took no picture " + name);
}

} // namespace

void makeBrochure(const fs::path& pictures, const fs::path& app, const fs::path& out) {
    const auto shot = [&](const char* leg, const char* name) { return pictureOf(pictures, leg, name); };
    writeStrip({shot("welcome", "menu"), shot("veteran", "map"), shot("free-play", "level"), shot("campaign", "won")},
               out / "play.jpg");
    writeStrip(
        {shot("welcome", "art-sets"), shot("wheel", "wheel"), shot("match-three", "board"), shot("pairs", "preview")},
        out / "extras.jpg");

    std::vector<fs::path> scenes;
    for (const int scene : {1, 4, 8, 12, 16})
        scenes.push_back(app / "includes/games_bundles/mossvale/backgrounds" / ("bg" + std::to_string(scene) + ".jpg"));
    writeStrip(scenes, out / "scenes.jpg");
}

} // namespace tools::tour
