#include "extensions/StandIns.hpp"

#include "extensions/FullScreen.hpp"
#include "extensions/Partner.hpp"
#include "extensions/Tools.hpp"
#include "extensions/ads/Networks.hpp"
#include "runtime/host/Extensions.hpp"

namespace extensions {

void installStandIns() {
    using System = runtime::core::Capabilities::System;
    const System system = runtime::core::Capabilities::current().system;
    auto& bridge = runtime::host::Extensions::current();

    bridge.install("com.pellwick.ads.enhance", std::make_unique<ads::Enhance>());
    bridge.install("com.pellwick.ads.adsorb", std::make_unique<ads::Adsorb>());
    bridge.install("com.pellwick.ads.appodeal", std::make_unique<ads::AppODeal>());
    bridge.install("com.pellwick.ads.tapdaq", std::make_unique<ads::TapDaq>());
    if (system == System::Android) {
        bridge.install("com.pellwick.AndroidToolsANE", std::make_unique<Tools>());
        bridge.install("com.pellwick.FullScreen", std::make_unique<FullScreen>());
        bridge.install("com.torvale.TorvaleANE", std::make_unique<Partner>());
    } else if (system == System::Desktop) {
        // The same identifier as on Android, but with a different class behind it. Neither
        // FullScreen nor Partner is installed here.
        bridge.install("com.pellwick.AndroidToolsANE", std::make_unique<DesktopTools>());
    }
}

} // namespace extensions
