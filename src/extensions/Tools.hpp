#pragma once

#include "runtime/host/Extension.hpp"

namespace extensions {

/// Stands in for the maker's tools extension on an Android device. It answers from the manifest and from the settings
/// "userEmail" and "installedPackages", and keeps what the maker's apps share under the home folder. A call that cannot
/// save what it was given throws, as the native side does.
class Tools : public runtime::host::Extension {
public:
    runtime::host::Value call(const std::string& function, const runtime::host::Arguments& arguments) override;

private:
    void saveSharedLogin(const std::string& user, const std::string& password);
    void saveSharedData(const std::string& text);
};

/// The answers of the tools extension where it has no native side.
class DesktopTools : public runtime::host::Extension {
public:
    runtime::host::Value call(const std::string& function, const runtime::host::Arguments& arguments) override;
};

} // namespace extensions
