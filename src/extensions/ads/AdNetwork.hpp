#pragma once

#include "extensions/ads/VideoCard.hpp"
#include "runtime/host/Extension.hpp"

namespace extensions::ads {

using runtime::host::Arguments;
using runtime::host::Value;

/// What the stand-ins for the ad networks share. A report is a status event whose code is the kind of ad and whose
/// text is what happened. The setting "adNetwork.<name>" makes a network "unavailable" (it has no ads) or "failing"
/// (it cannot play them). An interstitial draws nothing and is only reported.
class AdNetwork : public runtime::host::Extension {
public:
    Value call(const std::string& function, const Arguments& arguments) final;

protected:
    explicit AdNetwork(std::string name) : name_(std::move(name)) {}

    /// The functions that are this network's own. `subject` is the first argument as a text.
    virtual Value answer(const std::string& function, const std::string& subject) = 0;

    bool unavailable() const { return condition() == "unavailable"; }
    bool failing() const { return condition() == "failing"; }
    bool working() const { return !unavailable() && !failing(); }

    bool playingVideo() const { return card_ && card_->parent(); }
    /// `onEnded` is told whether the video was watched to the end.
    void playVideo(runtime::core::Callback<bool> onEnded);

    /// Writes what the network would have done to the debug trace.
    void note(const std::string& action) const;

private:
    std::string condition() const;

    std::string name_;
    runtime::core::Weak<VideoCard> card_;
};

} // namespace extensions::ads
