/*
 * Answers the tools extension's calls by function name, from settings, device capabilities and two
 * stores: protected storage for the shared login and a JSON file in the shared folder for the
 * shared data. Loading gives an empty string when nothing has been saved. The two kinds of save
 * report failure differently, one by a status event and the other by an exception.
 */
#include "extensions/Tools.hpp"

#include "runtime/core/Capabilities.hpp"
#include "runtime/core/Diagnostics.hpp"
#include "runtime/core/Files.hpp"
#include "runtime/core/Folders.hpp"
#include "runtime/core/Settings.hpp"
#include "runtime/storage/Files.hpp"
#include "runtime/storage/ProtectedStorage.hpp"

#include <nlohmann/json.hpp>

namespace extensions {
namespace {

using namespace runtime;

constexpr const char* configVariablesKey = "vez.adsorb.cms.var";
constexpr const char* sharedLoginStore = "sharedLogin";

std::filesystem::path sharedDataFile() {
    return core::Folders::current().shared / "shared-data.json";
}

std::string loadSharedData() {
    // With an error code the check does not throw, and a file that cannot be examined counts as
    // absent.
    std::error_code ignored;
    return std::filesystem::is_regular_file(sharedDataFile(), ignored) ? core::readFile(sharedDataFile()) : "";
}

bool isPackageInstalled(const std::string& package, bool launch) {
    // Commas on both sides make only whole names match: "a.b" is not found in "a.bc". An empty
    // name would match the ",," of an empty list, hence the check below. Spaces in the setting are
    // not skipped.
    const std::string list = "," + core::Settings::current().get("installedPackages") + ",";
    const bool installed = !package.empty() && list.find("," + package + ",") != std::string::npos;
    if (installed && launch)
        core::trace("Stand-in tools | launch " + package);
    return installed;
}

} // namespace

host::Value Tools::call(const std::string& function, const host::Arguments& arguments) {
    const auto& device = core::Capabilities::current();
    if (function == "getUserEmail")
        return core::Settings::current().get("userEmail");
    if (function == "getManifestKey")
        return arguments.at(0).text() == configVariablesKey ? device.manifest : "";
    if (function == "getPackageName")
        return "air." + device.applicationId;
    if (function == "isPackageInstalled")
        return isPackageInstalled(arguments.at(0).text(), arguments.at(1).flag());
    if (function == "sharedLoginLoad")
        return storage::ProtectedStorage(sharedLoginStore).get("login").value_or("");
    if (function == "sharedDataLoad")
        return loadSharedData();

    // The functions from here on have no result, so they share the empty value at the end.
    if (function == "sharedLoginSave")
        saveSharedLogin(arguments.at(0).text(), arguments.at(1).text());
    else if (function == "sharedDataSave")
        saveSharedData(arguments.at(0).text());
    else
        noSuchFunction(function);
    return {};
}

void Tools::saveSharedLogin(const std::string& user, const std::string& password) {
    const nlohmann::json login = {{"username", user}, {"password", password}};
    // The replace handler puts a substitute character for invalid UTF-8, where the default would
    // throw.
    const std::string text = login.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // The call itself still returns normally, so the event is the only sign of failure.
    if (!storage::ProtectedStorage(sharedLoginStore).set("login", text))
        postStatus("error", "cannot save the shared login");
}

void Tools::saveSharedData(const std::string& text) {
    try {
        storage::writeAtomically(sharedDataFile(), text);
    } catch (const std::system_error& error) {
        // Rethrown with the context added; exceptions of other types pass through unchanged.
        throw std::runtime_error(std::string("cannot save the shared data: ") + error.what());
    }
}

host::Value DesktopTools::call(const std::string& function, const host::Arguments& /*arguments*/) {
    // Other functions give an empty value without going through noSuchFunction(), unlike in Tools.
    return function == "getUserEmail" ? core::Settings::current().get("userEmail") : host::Value();
}

} // namespace extensions
