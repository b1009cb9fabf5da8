/*
 * Builds a bundle's record from an XML element or from stored JSON, writes it as JSON text, and
 * works out its folder and download address. `convertXML2VO` gives a record without progress,
 * while `convertObject2VO` also restores the progress and the levels. `storedText` writes the
 * members that `convertObject2VO` reads, so a name changed in one must change in the other. Fields
 * that are absent or of the wrong type read as 0, false or empty.
 */
#include "game/vo/BundleVO.hpp"

#include "game/utils/StoredValues.hpp"
#include "game/utils/XmlValues.hpp"
#include "runtime/core/Folders.hpp"
#include "runtime/core/Settings.hpp"
#include "runtime/storage/Store.hpp"

#include <pugixml.hpp>

namespace game::vo {
namespace {

// Without a slash at the end: `downloadUrl` adds one to compare, and takes this length off the
// address.
constexpr std::string_view localContentServer = "https://localhost:47615";

} // namespace

BundleVO::BundleVO(int idx, std::string id, std::string name, std::string icon, std::string icon_type, bool isDefault,
                   bool selected, std::uint32_t themeColor, std::uint32_t auxColor, std::uint32_t fontColor,
                   std::string status, std::string url, int fileSize)
    : idx(idx), id(std::move(id)), isDefault(isDefault), name(std::move(name)), icon(std::move(icon)),
      fileSize(fileSize), icon_type(std::move(icon_type)), themeColor(themeColor), auxColor(auxColor),
      fontColor(fontColor), url(std::move(url)), selected(selected), status(std::move(status)) {}

BundleVO BundleVO::convertXML2VO(const pugi::xml_node& game) {
    using utils::textOf;
    // A missing element is a null node with an empty text, so its colour or size comes out as 0.
    const auto text = [&](const char* element) { return textOf(game.child(element)); };
    const auto color = [&](const char* element) { return utils::parseColor(text(element)); };
    // Only "yes" counts, not "true". A shipped bundle starts out selected and unpacked as well, as
    // its files need no download.
    const bool shipped = textOf(game.attribute("isDefault")) == "yes";
    return BundleVO(utils::parseWholeNumber(textOf(game.attribute("idx"))), text("id"), text("name"), text("icon"),
                    textOf(game.child("icon").attribute("type")), shipped, shipped, color("theme_color"),
                    color("aux_color"), color("font_color"), shipped ? UNPACKED : NOT_DOWNLOADED, text("bundle_url"),
                    std::max(utils::parseWholeNumber(text("file_size")), 0));
}

BundleVO BundleVO::convertObject2VO(const nlohmann::json& stored) {
    const auto text = [&](const char* member) { return utils::storedField<std::string>(stored, member); };
    const auto flag = [&](const char* member) { return utils::storedField<bool>(stored, member); };
    const auto count = [&](const char* member) { return utils::storedCount(stored, member); };
    // The colours can be read as counts because a stored int goes up to 1073741823, far above the
    // largest colour, 16777215.
    BundleVO bundle(count("idx"), text("id"), text("name"), text("icon"), text("icon_type"), flag("isDefault"),
                    flag("selected"), count("themeColor"), count("auxColor"), count("fontColor"), text("status"),
                    text("url"), count("fileSize"));
    // The stored status is not taken as it is: a default bundle counts as unpacked whatever was
    // written, and for the others an empty or unknown status becomes `NOT_DOWNLOADED`.
    if (bundle.isDefault)
        bundle.status = UNPACKED;
    else if (bundle.status != DOWNLOADED && bundle.status != UNPACKED)
        bundle.status = NOT_DOWNLOADED;
    bundle.fileName = text("fileName");
    bundle.unpackFolder = text("unpackFolder");
    bundle.playerMapLevel = count("playerMapLevel");
    bundle.levelsPlayed = count("levelsPlayed");
    bundle.levelsUnlocked = count("levelsUnlocked");
    // An absent member arrives as null, which is also what `storedText` writes for a bundle
    // without levels.
    bundle.mapLevels = LevelVO::listFrom(utils::storedMember(stored, "mapLevels_arr"));
    return bundle;
}

std::string BundleVO::storedText() const {
    // The object keeps its members sorted by name, so the order of these assignments has no effect
    // on the text.
    nlohmann::json object;
    object["idx"] = idx;
    object["id"] = id;
    object["isDefault"] = isDefault;
    object["name"] = name;
    object["icon"] = icon;
    object["fileSize"] = fileSize;
    object["icon_type"] = icon_type;
    object["themeColor"] = themeColor;
    object["auxColor"] = auxColor;
    object["fontColor"] = fontColor;
    object["url"] = url;
    object["selected"] = selected;
    object["status"] = status;
    object["fileName"] = fileName;
    object["unpackFolder"] = unpackFolder;
    object["playerMapLevel"] = playerMapLevel;
    object["levelsPlayed"] = levelsPlayed;
    object["levelsUnlocked"] = levelsUnlocked;
    // The list of levels, much the largest member, is written as text, in its place by name before "name". A quote
    // inside a stored text is escaped, so that only a member's name follows a comma and a quote.
    std::string text = runtime::storage::Store::textOf(object);
    const std::string levels = mapLevels.empty() ? "null" : LevelVO::listText(mapLevels);
    // This relies on compact text, on `name` being written and on some member sorting before it,
    // here `levelsUnlocked`, to supply the comma. Were the pattern not found, `insert` would throw
    // for a position past the end.
    return text.insert(text.find(R"(,"name":)"), R"(,"mapLevels_arr":)" + levels);
}

std::filesystem::path BundleVO::shippedFolder() {
    return runtime::core::Folders::current().package / "includes" / "games_bundles";
}

std::filesystem::path BundleVO::folder() const {
    // Shipped bundles lie in the package and the others in the storage folder, each under its id.
    // The path is made absolute without asking whether it exists.
    return std::filesystem::absolute((isDefault ? shippedFolder() : runtime::core::Folders::current().storage) / id);
}

std::string BundleVO::downloadUrl() const {
    const std::string server = runtime::core::Settings::current().get("artSetServer");
    // The added slash makes the match end where the server's part ends, so that a longer port
    // number does not pass. The slash itself stays with the path, so the setting should have none
    // at its end. An empty setting leaves the address alone.
    const bool redirected = !server.empty() && url.starts_with(std::string(localContentServer) + '/');
    return redirected ? server + url.substr(localContentServer.size()) : url;
}

// Clears what belongs to the download alone. The selection, the progress and the levels stay.
void BundleVO::markNotDownloaded() {
    status = NOT_DOWNLOADED;
    fileName.clear();
    unpackFolder.clear();
}

} // namespace game::vo
