/*
 * Passes the application's requests on to the host as signals, and plays the device's storage
 * permission from a setting.
 */
#include "runtime/host/System.hpp"

#include "runtime/core/Diagnostics.hpp"
#include "runtime/core/Lifecycle.hpp"
#include "runtime/core/Settings.hpp"

#include <cctype>

namespace runtime::host {
namespace {

std::string permissionSetting() {
    return core::Settings::current().get("storagePermission");
}

} // namespace

void System::openUrl(const std::string& url) {
    if (url.find("://") == std::string::npos || std::isalpha(static_cast<unsigned char>(url.front())) == 0)
        return;
    core::trace("System | openUrl " + url);
    urlOpened.emit(url);
}

bool System::hasStoragePermission() const {
    return permissionGranted_ || (permissionSetting() != "ask" && permissionSetting() != "deny");
}

void System::requestStoragePermission(core::Callback<bool> answered) {
    // The callback has to cancel its own connection, but the handle exists only once connect has
    // returned. Both sides therefore share it.
    const auto once = std::make_shared<core::Handle>();
    *once = core::Lifecycle::current().nativeFrame.connect({this, [this, once, answered] {
                                                                // Cancelled before answering, so one request gets
                                                                // one answer.
                                                                once->cancel();
                                                                permissionGranted_ = permissionSetting() != "deny";
                                                                answered(permissionGranted_);
                                                            }});
}

} // namespace runtime::host
