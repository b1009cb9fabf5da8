#pragma once

#include "game/Prelude.hpp"
#include "runtime/core/Bitmap.hpp"

namespace game::vo {
struct BundleVO;
}

namespace game::bundles {

/// Switches the game over to an unpacked art set. The set is loaded on the side and takes over within one frame, so a
/// switch that stops, or a kill, leaves the previous set as it was.
class BundleSwitch : public Object {
public:
    struct Listener {
        Callback<double> onProgress;
        Callback<> onApplied;
        /// The set cannot be played, which an alert has told the player.
        Callback<> onStopped;
        /// In place of `onStopped` for a downloaded set whose data cannot be read: it is "not downloaded" now.
        Callback<> onDamaged;
    };

    BundleSwitch(vo::BundleVO* bundle, Listener listener) : bundle_(bundle), listener_(std::move(listener)) {}

    void start();
    bool running() const { return running_; }
    /// Gives up without calling back.
    void abandon();

private:
    void onPictureDecoded(Bitmap& picture);
    void onDataProgress(double ratio);
    void takeOver();
    void stop(const std::string& alert);

    vo::BundleVO* bundle_;
    Listener listener_;
    bool running_ = false;
    Bitmap picture_;
    Ref<AssetManager> data_;
};

} // namespace game::bundles
