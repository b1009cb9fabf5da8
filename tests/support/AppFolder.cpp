/*
 * Builds a folder tree whose files are links into the original, and replaces single links by real
 * files when a test changes something. Every change goes through remove() first, because the links
 * lead to files that must stay as they are. setConfig() reads the configuration through its link
 * or from an earlier replacement, edits it in memory and writes it with replace().
 */
#include "tests/support/AppFolder.hpp"

#include <pugixml.hpp>

#include <fstream>
#include <sstream>

namespace support {

namespace fs = std::filesystem;

AppFolder::AppFolder(const fs::path& original, fs::path place) : path_(std::move(place)) {
    // False when the folder exists, which then keeps the changes made to it earlier.
    if (!fs::create_directory(path_))
        return;
    // A folder is visited before its contents, so the parent of each copy is there already.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(original)) {
        const fs::path copy = path_ / entry.path().lexically_relative(original);
        if (entry.is_directory())
            fs::create_directory(copy);
        else
            fs::create_symlink(entry.path(), copy);
    }
}

void AppFolder::replace(const fs::path& file, std::string_view content) const {
    // Without this the stream would follow the link and overwrite the original.
    remove(file);
    fs::create_directories((path_ / file).parent_path());
    std::ofstream(path_ / file, std::ios::binary) << content;
}

void AppFolder::remove(const fs::path& file) const {
    // Deletes a link itself, not its target, and accepts a path that does not exist.
    fs::remove_all(path_ / file);
}

void AppFolder::setConfig(const std::string& xpath, const std::string& value) const {
    pugi::xml_document config;
    config.load_file((path_ / configFile).c_str());
    const pugi::xpath_node_set selected = config.select_nodes(xpath.c_str());
    if (selected.empty())
        throw std::runtime_error("config.xml has no " + xpath);
    for (const pugi::xpath_node& match : selected)
        match.attribute() ? match.attribute().set_value(value.c_str()) : match.node().text().set(value.c_str());
    std::ostringstream text;
    config.save(text);
    replace(configFile, text.str());
}

} // namespace support
