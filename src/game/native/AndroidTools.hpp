#pragma once

#include "runtime/host/Extension.hpp"

#include <nlohmann/json_fwd.hpp>

#include <map>

namespace game::native {

/// The package of a set's wallpaper app, which is also the set's key in the shared data.
inline std::string wallpaperPackage(const std::string& artset) {
    return "com.zr.wallpaper." + artset;
}

/// The client of the maker's tools extension: configuration variables, other apps, and what the maker's apps share.
class AndroidTools : public runtime::core::Owner {
public:
    /// Throws `std::runtime_error` when the extension is not installed.
    AndroidTools();

    /// The extension's status events: code and level.
    runtime::core::Signal<const std::string&, const std::string&> status;

    /// Empty when there is none.
    std::string getUserEmail();

    void saveSharedLogin(const std::string& user, const std::string& passwordHash);
    /// A JSON object with "username" and "password", or an empty text. It must never be logged.
    std::string loadSharedLogin();

    /// Throws when the native side cannot save it.
    void saveSharedData(const nlohmann::json& sharedKeyValues);
    /// An object, or null when there is no shared data or it is not an object.
    nlohmann::json loadSharedData();

    std::string getManifestKeyValue(const std::string& key);
    std::map<std::string, std::string> getConfigVariable();

    std::string getPackageName();
    bool isAppInstalled(const std::string& packageName);
    bool launchApp(const std::string& packageName);

    /// False when it was unlocked already. Throws when the unlock cannot be saved.
    bool unlockWallpaper(const std::string& artset, const std::string& wallpaperID);
    std::vector<std::string> getWallpapers(const std::string& artset);
    /// False, and nothing is saved, when there is no shared data.
    bool resetWallpapers(const std::string& artset, const std::vector<std::string>& initArray);

private:
    runtime::host::Extension* context_;
};

} // namespace game::native
