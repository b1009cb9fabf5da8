/*
 * Wraps the calls to a native extension, and builds the list of unlocked wallpapers on top of its
 * shared data. That data is one JSON object which travels as text and is loaded and saved whole. A
 * change therefore loads it, alters one member and saves everything, so that the other members
 * survive. The constructor throws without an extension context, which is why the methods use the
 * context without checking it.
 */
#include "game/native/AndroidTools.hpp"

#include "runtime/core/Diagnostics.hpp"
#include "runtime/host/Extensions.hpp"

#include <nlohmann/json.hpp>

#include <sstream>

namespace game::native {
namespace {

using nlohmann::json;
using runtime::core::trace;

[[noreturn]] void fail(const std::string& message) {
    throw std::runtime_error("[AndroidTools error] " + message);
}

// Strings come back without the quotes that `dump` would add, while other values become their JSON
// text, such as 7 or true.
std::string textOf(const json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// With exceptions turned off, malformed text gives a discarded value. It is neither an object nor
// an array, so the callers' type checks reject it.
json parseOrDiscard(const std::string& text) {
    return json::parse(text, nullptr, false);
}

/// A set's member is encoded twice: it is a text that holds a JSON array.
std::vector<std::string> wallpapersIn(const json& sharedData, const std::string& artset) {
    std::vector<std::string> ids;
    // On null data `find` gives `end()`, so shared data that doesn't exist yet means an empty
    // list.
    const auto member = sharedData.find(wallpaperPackage(artset));
    if (member == sharedData.end())
        return ids;
    // A member that doesn't hold an array counts as no wallpapers instead of an error.
    if (const json list = parseOrDiscard(textOf(*member)); list.is_array())
        for (const json& id : list)
            ids.push_back(textOf(id));
    return ids;
}

void traceDump(const json& sharedData) {
    std::string dump = "Shared data dump ------------------------------\n";
    if (sharedData.is_null())
        dump += "Shared data doesn't exist yet.";
    else
        for (const auto& [key, value] : sharedData.items())
            dump += key + " : " + textOf(value) + "\n";
    trace(dump);
}

} // namespace

AndroidTools::AndroidTools()
    : context_(runtime::host::Extensions::current().openContext("com.pellwick.AndroidToolsANE")) {
    if (!context_)
        fail(
            "Failed to initialize ANE context(is the native part missing?). Make sure the ANE configuration is right.");
    // The extension's events are passed on through this object's own signal, so listeners need not
    // know the context.
    context_->status.connect({this, [this](const std::string& code, const std::string& level) {
                                  trace("[AndroidTools] New status: " + code + ", " + level);
                                  status.emit(code, level);
                              }});
}

std::string AndroidTools::getUserEmail() {
    return context_->call("getUserEmail").text();
}

void AndroidTools::saveSharedLogin(const std::string& user, const std::string& passwordHash) {
    context_->call("sharedLoginSave", {user, passwordHash});
}

std::string AndroidTools::loadSharedLogin() {
    return context_->call("sharedLoginLoad").text();
}

void AndroidTools::saveSharedData(const json& sharedKeyValues) {
    try {
        // Invalid UTF-8 is replaced while dumping. By default `dump` would throw a `json`
        // exception, which isn't a `std::runtime_error` and would pass the handler below.
        context_->call("sharedDataSave", {sharedKeyValues.dump(-1, ' ', false, json::error_handler_t::replace)});
    } catch (const std::runtime_error& error) {
        fail(std::string("Failed to save the shared data: ") + error.what());
    }
}

json AndroidTools::loadSharedData() {
    json sharedData = parseOrDiscard(context_->call("sharedDataLoad").text());
    return sharedData.is_object() ? std::move(sharedData) : json();
}

std::string AndroidTools::getManifestKeyValue(const std::string& key) {
    return context_->call("getManifestKey", {key}).text();
}

// Entries are split at semicolons, and key from value at the comma: "a,1;b,2" gives a = 1 and b =
// 2. A key without a comma gets an empty value, anything after a second comma is dropped, and the
// last of equal keys wins.
std::map<std::string, std::string> AndroidTools::getConfigVariable() {
    std::map<std::string, std::string> variables;
    std::istringstream pairs(getManifestKeyValue("vez.adsorb.cms.var") + ";");
    for (std::string pair; std::getline(pairs, pair, ';');) {
        std::istringstream pieces(pair);
        std::string key;
        std::string value;
        std::getline(std::getline(pieces, key, ','), value, ',');
        variables[key] = value;
    }
    return variables;
}

std::string AndroidTools::getPackageName() {
    return context_->call("getPackageName").text();
}

bool AndroidTools::isAppInstalled(const std::string& packageName) {
    // The same native call serves `launchApp`; the second argument tells a mere question from a
    // launch.
    return context_->call("isPackageInstalled", {packageName, false}).flag();
}

bool AndroidTools::launchApp(const std::string& packageName) {
    return context_->call("isPackageInstalled", {packageName, true}).flag();
}

bool AndroidTools::unlockWallpaper(const std::string& artset, const std::string& wallpaperID) {
    json sharedData = loadSharedData();
    traceDump(sharedData);
    if (artset.empty() || wallpaperID.empty())
        fail("Please specify artset and wallpaper ID.");

    std::vector<std::string> ids = wallpapersIn(sharedData, artset);
    // A known id returns before the save, so the list gets no duplicates from here.
    if (std::ranges::find(ids, wallpaperID) != ids.end()) {
        trace("Wallpaper " + wallpaperID + " was already unlocked, not saving.");
        return false;
    }
    ids.push_back(wallpaperID);
    // Assigning by key turns null data into an object, so the first unlock needs no special case.
    // The list is stored as text, as `wallpapersIn` expects it.
    sharedData[wallpaperPackage(artset)] = json(ids).dump();
    traceDump(sharedData);
    saveSharedData(sharedData);
    return true;
}

std::vector<std::string> AndroidTools::getWallpapers(const std::string& artset) {
    return wallpapersIn(loadSharedData(), artset);
}

bool AndroidTools::resetWallpapers(const std::string& artset, const std::vector<std::string>& initArray) {
    json sharedData = loadSharedData();
    if (sharedData.is_null())
        return false;
    // The set's whole list is replaced, not extended; the other sets keep theirs.
    sharedData[wallpaperPackage(artset)] = json(initArray).dump();
    saveSharedData(sharedData);
    return true;
}

} // namespace game::native
