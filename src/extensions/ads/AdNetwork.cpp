#include "extensions/ads/AdNetwork.hpp"

#include "runtime/core/Diagnostics.hpp"
#include "runtime/core/Settings.hpp"
#include "runtime/display/Stage.hpp"

namespace extensions::ads {

using namespace runtime;

Value AdNetwork::call(const std::string& function, const Arguments& arguments) {
    if (function == "log")
        return {}; // the debug trace has the line already
    if (function == "getMarketName")
        return core::Settings::current().get("marketName");
    if (function == "getRewardType")
        return "coins";
    if (function == "getRewardAmount")
        return 1;
    return answer(function, arguments.empty() ? "" : arguments.front().text());
}

void AdNetwork::playVideo(core::Callback<bool> onEnded) {
    // Overwrites the reference to the last card, so `playingVideo` speaks only of the newest one.
    card_ = display::Stage::current().nativeLayer().add<VideoCard>(std::move(onEnded));
}

void AdNetwork::note(const std::string& action) const {
    core::trace("Stand-in " + name_ + " | " + action);
}

std::string AdNetwork::condition() const {
    return core::Settings::current().get("adNetwork." + name_);
}

} // namespace extensions::ads
