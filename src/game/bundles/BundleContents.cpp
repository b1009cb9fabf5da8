/*
 * Answers whether an art set can be played, at three moments: from its files on disk, from its
 * data once loaded, and by decoding its pictures. The first and the last share one list of needs,
 * which is built from the scene data, so they agree on which files count. SetCheck makes that list
 * before it returns, gives each picture to the workers and gathers the results by position. Its
 * listener hears progress after each picture but the last, whose result brings the verdict
 * instead.
 */
#include "game/bundles/BundleContents.hpp"

#include "game/bundles/SetLayout.hpp"
#include "game/vo/SceneData.hpp"
#include "runtime/assets/AssetManager.hpp"
#include "runtime/assets/Pictures.hpp"
#include "runtime/core/Files.hpp"
#include "runtime/core/Workers.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <map>

namespace game::bundles {
namespace {

namespace fs = std::filesystem;
using namespace vo::SceneData;

constexpr std::array<std::string_view, 3> pictureExtensions = {".png", ".jpg", ".jpeg"};

// The extension is compared exactly, case included: "a.png" is a picture, "a.PNG" is not.
bool isPicture(const fs::path& file) {
    return std::ranges::count(pictureExtensions, file.extension().string()) > 0;
}

/// The names under which the pictures of the data folder are found, whole or as regions of an atlas, which is a
/// description beside a picture of the same name; each with the picture that holds it.
std::map<std::string, fs::path> pictureNames(const fs::path& data) {
    std::map<std::string, fs::path> names;
    // With the error code a folder that cannot be opened gives an empty map instead of an
    // exception, and needsOf then reports the first scene's thumbnail as missing.
    std::error_code unreadable;
    for (fs::directory_iterator entry(data, unreadable), end; !unreadable && entry != end;
         entry.increment(unreadable)) {
        if (!isPicture(entry->path()))
            continue;
        const std::string name = entry->path().stem();
        const fs::path picture = entry->path().filename();
        pugi::xml_document description;
        const pugi::xml_node atlas = description.load_file((data / (name + ".xml")).c_str())
                                         ? description.child("TextureAtlas")
                                         : pugi::xml_node();
        // Without a readable atlas beside it, the picture counts whole, under its own stem, and
        // the loop below finds no regions in the null node. With an atlas only the region names
        // count. For a name that occurs twice, emplace keeps the first one met, and the order of a
        // directory is unspecified.
        if (!atlas)
            names.emplace(name, picture);
        for (const pugi::xml_node region : atlas.children("SubTexture"))
            names.emplace(region.attribute("name").value(), picture);
    }
    return names;
}

/// What the set in `folder` needs, by their paths in it; or the first file that it lacks.
struct Needs {
    std::vector<fs::path> files;
    std::string missing;
};

// Stops at the first gap, so `files` is filled only when `missing` is empty.
Needs needsOf(const fs::path& folder) {
    pugi::xml_document sceneData;
    const pugi::xml_node scenes =
        sceneData.load_file((folder / SetFiles::sceneData).c_str()) ? sceneData.document_element() : pugi::xml_node();
    const auto sceneCount = static_cast<int>(std::ranges::distance(scenes.children("scene")));
    // Scene data that is absent, cannot be parsed or holds no scene ends here alike, because a
    // null node has no children.
    if (sceneCount == 0)
        return {.missing = SetFiles::sceneData};

    const fs::path data = SetFiles::dataFolder;
    const std::map<std::string, fs::path> thumbnails = pictureNames(folder / data);
    std::vector<fs::path> needed = {SetFiles::startupPicture};
    for (int scene = 0; scene < sceneCount; ++scene) {
        const auto thumbnail = thumbnails.find(backgroundName(scene));
        if (thumbnail == thumbnails.end())
            return {.missing = (data / backgroundName(scene)).string() + " (thumbnail)"};
        // Several thumbnails may be regions of one atlas. Two scenes held by the same picture add
        // it once, so it is looked for and decoded once.
        if (const fs::path holder = data / thumbnail->second; std::ranges::find(needed, holder) == needed.end())
            needed.push_back(holder);
        const SetLayout::ScenePaths files = SetLayout::pathsOf(scene);
        std::ranges::copy(files.always(), std::back_inserter(needed));
        if (std::ranges::any_of(itemsOf(scenes, scene), &vo::SceneEntry::isForeground))
            needed.push_back(files.foreground);
    }
    // A folder under the file's name counts as missing too, as does a file whose state cannot be
    // read.
    for (const fs::path& file : needed)
        if (std::error_code unreadable; !fs::is_regular_file(folder / file, unreadable))
            return {.missing = file.string()};
    return {.files = std::move(needed)};
}

} // namespace

std::string missingFileOf(const fs::path& folder) {
    return needsOf(folder).missing;
}

std::string faultOfLoadedData(const AssetManager& data) {
    const runtime::assets::Xml document = data.getXml("sceneData");
    const auto scenes = (document ? document->document_element() : pugi::xml_node()).children("scene");
    const auto sceneCount = static_cast<int>(std::ranges::distance(scenes));
    if (sceneCount == 0)
        return std::string(SetFiles::sceneData) + " cannot be read or holds no scene";
    for (int scene = 0; scene < sceneCount; ++scene)
        if (!data.hasTexture(backgroundName(scene)))
            return (fs::path(SetFiles::dataFolder) / backgroundName(scene)).string() + " (thumbnail) cannot be read";
    return "";
}

void SetCheck::start(const fs::path& folder, Listener listener) {
    // Results of an earlier run must not arrive any more: they would count towards this one and
    // write into its `faults_`.
    endOwned();
    listener_ = std::move(listener);
    Needs needs = needsOf(folder);
    if (!needs.missing.empty())
        return listener_.onChecked("it lacks " + needs.missing);

    pictures_.clear();
    std::ranges::copy_if(needs.files, std::back_inserter(pictures_), &isPicture);
    // Sized before the first job is handed out, since onDecoded writes to it by index.
    faults_.assign(pictures_.size(), {});
    decoded_ = 0;
    // The job holds its own copy of the path and touches no member, so a later start may refill
    // `pictures_` while it runs.
    for (std::size_t picture = 0; picture < pictures_.size(); ++picture)
        runtime::core::Workers::current().run(
            [file = folder / pictures_[picture]] { runtime::assets::decodePicture(runtime::core::readFile(file)); },
            {this, [this, picture](const std::string& error) { onDecoded(picture, error); }});
}

void SetCheck::onDecoded(std::size_t picture, const std::string& error) {
    faults_[picture] = error;
    // With four pictures the listener hears 0.25, 0.5 and 0.75, and then onChecked.
    if (++decoded_ < pictures_.size())
        return listener_.onProgress(static_cast<double>(decoded_) / static_cast<double>(pictures_.size()));
    // The first in the order of the set, whichever worker was quickest.
    const auto fault = std::ranges::find_if(faults_, [](const std::string& text) { return !text.empty(); });
    if (fault == faults_.end())
        return listener_.onChecked("");
    // `faults_` and `pictures_` run in parallel, so the place of the fault is also that of its
    // picture.
    listener_.onChecked(pictures_[fault - faults_.begin()].string() + " cannot be read: " + *fault);
}

} // namespace game::bundles
