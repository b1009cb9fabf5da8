#pragma once

#include "game/overlays/Overlay.hpp"

namespace game::bundles {
class BundleSwitch;
}
namespace game::ui {
class BundleThumb;
}

namespace game::overlays {

/// The art-set chooser. One tap on a tile does whatever its set still needs: download, unpack, apply.
class BundleSelectOverlay : public Overlay {
public:
    /// `onBundleSelected` is called once the chooser has gone, if a set was applied or the selected one was tapped.
    explicit BundleSelectOverlay(Callback<> onBundleSelected = {});

private:
    void createContent() override;
    void loadIcons();
    void buildTiles();
    void showNoteOnce();

    void onSelected(ui::BundleThumb* tile);
    void download();
    void unpack();
    void apply();
    void onApplyEnded(bool applied);
    void onDamaged();
    void record(const char* eventName) const;

    void close() override;
    void finish();
    void cleanUp() override;

    static inline bool& iconsLoaded = perGame<bool>();

    Callback<> onBundleSelected;
    Rect tileArea_;
    /// The tile whose set is being brought in.
    Ref<ui::BundleThumb> tile_;
    Ref<bundles::BundleSwitch> switch_;
    /// A choice has been made.
    bool bundleApplied = false;
    /// An apply runs or has stopped, so only the selected set's tile reacts.
    bool applying = false;
    bool closing_ = false;
};

} // namespace game::overlays
