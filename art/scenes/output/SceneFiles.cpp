/*
 * Stores scenes in two stages. Each scene first becomes a folder of its own, with pictures, an
 * atlas of item layers and an XML list of those layers. A set is then assembled by reading such
 * folders back, copying their pictures to numbered names and merging their lists into one
 * document, so each folder must be complete before it joins a set. Failures to read or write XML
 * are thrown.
 */
#include "art/scenes/output/SceneFiles.hpp"

#include "art/picture/Atlas.hpp"
#include "art/picture/Files.hpp"
#include "art/scenes/core/Pictures.hpp"
#include "src/game/bundles/SetFiles.hpp"

#include <fmt/format.h>
#include <pugixml.hpp>

namespace art::scenes {

namespace fs = std::filesystem;
namespace SetFiles = game::bundles::SetFiles;

namespace {

// Also used for the depth map.
constexpr int backgroundQuality = 92;
constexpr int thumbnailWidth = 264;

// Creates the parent folder first, because pugixml does not, and turns its false result into an
// exception.
void save(const pugi::xml_document& document, const fs::path& file) {
    fs::create_directories(file.parent_path());
    if (!document.save_file(file.c_str(), "  "))
        throw std::runtime_error("cannot write " + file.string());
}

pugi::xml_document load(const fs::path& file) {
    pugi::xml_document document;
    if (!document.load_file(file.c_str()))
        throw std::runtime_error("cannot read " + file.string());
    return document;
}

/// A scene's entries and its atlas, back to front.
struct Layers {
    // Only a handle: the document that owns the node must outlive this struct.
    pugi::xml_node scene;
    picture::Atlas atlas{};
    // Becomes the layerId, so the order of the calls is the order of the layers. A skipped empty
    // patch uses up no number.
    int count = 0;

    // Writes an entry without touching the atlas, which suits pictures that have a file of their
    // own and the second place of an item.
    pugi::xml_node list(const std::string& name, const char* type, const Patch& patch) {
        pugi::xml_node item = scene.append_child("item");
        item.append_attribute("name") = name.c_str();
        item.append_attribute("source") = (name + ".png").c_str();
        item.append_attribute("x") = patch.x;
        item.append_attribute("y") = patch.y;
        item.append_attribute("type") = type;
        item.append_attribute("width") = patch.image.width;
        item.append_attribute("height") = patch.image.height;
        item.append_attribute("layerId") = count++;
        item.append_attribute("visible") = true;
        item.append_attribute("blendMode") = "normal";
        item.append_attribute("opacity") = 100;
        return item;
    }

    // An empty patch, such as the cover of an item with nothing in front of it, gets neither an
    // entry nor a place in the atlas, and the returned node is null.
    pugi::xml_node add(const std::string& name, const char* type, const Patch& patch) {
        if (patch.image.cells.empty())
            return {};
        atlas.add(name, toPicture(patch.image));
        return list(name, type, patch);
    }

    // An item with an alternative place gets two entries with the same name, both marked
    // multiLocation. Its picture enters the atlas once, through add.
    void addItem(const HiddenItem& item, const char* type) {
        pugi::xml_node entry = add(item.name, type, item.picture);
        if (!item.alternative)
            return;
        entry.append_attribute("multiLocation") = true;
        pugi::xml_node other = list(item.name, type, {item.picture.image, item.alternative->x, item.alternative->y});
        // The list method has already set a source, so it is overwritten here instead of appended
        // a second time.
        other.attribute("source") = (item.name + "_location2.png").c_str();
        other.append_attribute("multiLocation") = true;
    }
};

void copyPictures(const fs::path& from, const fs::path& setFolder, int number) {
    // The play screen knows two names for a depth map, and the gallery only this one.
    const std::pair<const char*, std::string> destinations[] = {{"background.jpg", SetFiles::background(number)},
                                                                {"foreground.png", SetFiles::foreground(number)},
                                                                {"depth.jpg", SetFiles::depthMap(number)},
                                                                {"items.png", SetFiles::itemSheet(number)}};
    for (const auto& [name, path] : destinations) {
        const fs::path file = setFolder / path;
        fs::create_directories(file.parent_path());
        // Without options copy_file throws when the target exists, so the set folder must not
        // already hold these pictures.
        fs::copy_file(from / name, file);
    }
    pugi::xml_document index = load(from / "items.xml");
    // The index names its own picture, which has just been given a numbered name.
    index.document_element().attribute("imagePath") = SetFiles::itemSheetFile(number).c_str();
    save(index, setFolder / SetFiles::itemPlaces(number));
}

} // namespace

// The check for faults comes before the first write, so an unfair scene leaves no files behind.
void writeScene(const Scene& scene, const fs::path& folder) {
    if (!scene.faults.empty())
        throw std::runtime_error(fmt::format("the scene is not fair: {}", fmt::join(scene.faults, "; ")));

    const Painting& painting = scene.painting;
    picture::writeJpeg(toPicture(painting.background), folder / "background.jpg", backgroundQuality);
    // The foreground needs transparency, which JPEG cannot hold.
    picture::writePng(toPicture(painting.foreground), folder / "foreground.png");
    picture::writeJpeg(toPicture(painting.depthMap()), folder / "depth.jpg", backgroundQuality);

    pugi::xml_document document;
    Layers layers{document.append_child("scene")};
    layers.list("Background_back", "background", {painting.background});
    for (const HiddenItem& item : scene.items)
        layers.add(item.name + "_back", "background", item.shadow);
    // The first item is found by its address and is the only one of type "always", so the order of
    // the items matters. With no items the loop does not run and front is not called.
    for (const HiddenItem& item : scene.items)
        layers.addItem(item, &item == &scene.items.front() ? "always" : "normal");
    for (const HiddenItem& item : scene.items)
        layers.add(item.name + "_front", "background", item.cover);
    layers.add("Wisp", "ghost", scene.ghost);
    layers.list("Foreground_back", "foreground", {painting.foreground});
    layers.atlas.write(folder / "items.png");
    save(document, folder / "layers.xml");
}

Image readPainting(const fs::path& folder) {
    Image image = toImage(picture::readJpeg(folder / "background.jpg"));
    draw(image, {toImage(picture::readPng(folder / "foreground.png"))});
    return image;
}

void assembleSet(const std::vector<WrittenScene>& scenes, const fs::path& setFolder) {
    pugi::xml_document sceneData, storyData;
    pugi::xml_node sceneList = sceneData.append_child("scenes"), storyList = storyData.append_child("stories");
    picture::Atlas thumbnails;
    for (int number = 0; number < static_cast<int>(scenes.size()); ++number) {
        const fs::path& folder = scenes[number].folder;
        copyPictures(folder, setFolder, number);
        thumbnails.add(SetFiles::backgroundName(number), toPicture(resized(readPainting(folder), thumbnailWidth,
                                                                           thumbnailWidth * sceneHeight / sceneWidth)));

        // The copy is deep, so the loaded document may go at the end of this statement.
        pugi::xml_node scene = sceneList.append_copy(load(folder / "layers.xml").document_element());
        scene.append_attribute("name") = number;
        scene.append_attribute("width") = sceneWidth;
        scene.append_attribute("height") = sceneHeight;
        scene.append_attribute("fileVersion") = "2026-01-01";
        scene.append_attribute("composite") = SetFiles::backgroundFile(number).c_str();

        pugi::xml_node story = storyList.append_child("story");
        story.append_attribute("level") = number;
        story.append_child("content").text() = scenes[number].story.c_str();
    }
    // Written after the loop, so a scene that fails midway leaves copied pictures but no new scene
    // data.
    save(sceneData, setFolder / SetFiles::sceneData);
    save(storyData, setFolder / SetFiles::stories);
    thumbnails.write(setFolder / SetFiles::thumbnails);
}

} // namespace art::scenes
