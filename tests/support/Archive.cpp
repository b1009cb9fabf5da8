/*
 * Produces archives in memory for tests: zipOf() packs any list of entries, and smallArtSet()
 * builds such a list from the shipped files with the scene and story data cut down. libzip writes
 * to a path, so the archive takes a detour through a temporary folder that vanishes on return.
 */
#include "tests/support/Archive.hpp"

#include "runtime/core/Files.hpp"
#include "tests/support/TemporaryFolder.hpp"

#include <fmt/core.h>
#include <pugixml.hpp>
#include <zip.h>

#include <sstream>

namespace support {
namespace {

using runtime::core::readFile;

/// The document with only the first child of its root.
std::string firstOf(const std::filesystem::path& file) {
    pugi::xml_document document;
    document.load_file(file.c_str());
    pugi::xml_node root = document.document_element();
    // Removes from the end until the last child is the first. A root without children ends the
    // loop at once, since both are then null nodes.
    while (root.last_child() != root.first_child())
        root.remove_child(root.last_child());
    std::ostringstream text;
    document.save(text);
    return text.str();
}

} // namespace

std::string zipOf(const ArchiveEntries& entries) {
    // The signature and 18 zero bytes form the 22-byte end record, which is a complete archive of
    // no entries.
    if (entries.empty()) // the library writes no such archive
        return "PK\5\6" + std::string(18, '\0');
    const TemporaryFolder folder;
    zip_t* archive = zip_open((folder / "set.zip").c_str(), ZIP_CREATE, nullptr);
    // Bound by reference, because libzip reads the bytes only when the archive is closed and a
    // copy made in the loop would be gone by then.
    for (const auto& [name, bytes, link] : entries) {
        const auto index =
            zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
        // Stored as they are, so the bytes of an entry appear unchanged in the archive.
        zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
        if (link)
            zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, 0120777u << 16);
    }
    // The archive is written here, so it can be read only after this call.
    zip_close(archive);
    return readFile(folder / "set.zip");
}

ArchiveEntries smallArtSet(const std::filesystem::path& shippedFolder) {
    // The scene data keeps only its first child and the story a single level. The small picture is
    // the startup image under another name, with an atlas that names one region of it.
    ArchiveEntries entries = {
        {"data/sceneData.xml", firstOf(shippedFolder / "data/sceneData.xml")},
        {"data/story.xml",
         fmt::format(R"(<stories><story level="0"><content>{}</content></story></stories>)", smallSetStory)},
        {"data/small.jpg", readFile(shippedFolder / "startup.jpg")},
        {"data/small.xml",
         R"(<TextureAtlas><SubTexture name="bg0" x="0" y="0" width="99" height="132"/></TextureAtlas>)"},
    };
    // These are taken over byte for byte under their own names.
    for (const char* name : {"data/menuLoop.ogg", "startup.jpg", "startupHD.jpg", "backgrounds/bg0.jpg",
                             "foregrounds/fg0.png", "scene_items/scene0.png", "scene_items/scene0.xml"})
        entries.push_back({name, readFile(shippedFolder / name)});
    return entries;
}

} // namespace support
