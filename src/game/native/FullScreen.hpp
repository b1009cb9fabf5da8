#pragma once

#include "runtime/host/Extensions.hpp"

namespace game::native {

/// The client of Android's immersive full-screen extension.
class FullScreen {
public:
    /// The extension is installed and offers immersive mode. The other operations need it.
    bool isImmersiveModeSupported() const { return context_ && context_->call("isImmersiveModeSupported").flag(); }

    /// Hides the system's bars.
    void immersiveMode() const { context_->call("immersiveMode"); }
    /// Makes the system lay the stage out again, for the room that the bars have left.
    void reapplyOrientation() const { context_->call("reapplyOrientation"); }

    int fullScreenWidth() const { return static_cast<int>(context_->call("fullScreenWidth").number()); }
    int fullScreenHeight() const { return static_cast<int>(context_->call("fullScreenHeight").number()); }

private:
    runtime::host::Extension* context_ = runtime::host::Extensions::current().openContext("com.pellwick.FullScreen");
};

} // namespace game::native
