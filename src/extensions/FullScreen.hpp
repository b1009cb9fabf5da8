#pragma once

#include "runtime/core/Capabilities.hpp"
#include "runtime/host/Extension.hpp"

namespace extensions {

/// Stands in for Android's immersive full-screen extension. The host shows no system bars, so there are none to hide.
class FullScreen : public runtime::host::Extension {
public:
    runtime::host::Value call(const std::string& function, const runtime::host::Arguments& /*arguments*/) override {
        if (function == "isImmersiveModeSupported")
            return true;
        if (function == "fullScreenWidth")
            return runtime::core::Capabilities::current().screenWidth;
        if (function == "fullScreenHeight")
            return runtime::core::Capabilities::current().screenHeight;
        if (function != "immersiveMode" && function != "reapplyOrientation")
            noSuchFunction(function);
        return {};
    }
};

} // namespace extensions
