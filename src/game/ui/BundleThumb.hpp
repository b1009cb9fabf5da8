#pragma once

#include "game/Prelude.hpp"
#include "runtime/display/Sprite.hpp"

#include <string>

namespace runtime::input {
struct Touch;
}
namespace game::vo {
struct BundleVO;
}

namespace game::ui {

/// An art set's tile in the chooser: its icon and name, and over the icon its status or the progress of a step.
class BundleThumb : public Sprite {
public:
    vo::BundleVO* const bundleVO;

    BundleThumb(vo::BundleVO* bundle, const Rect& rect, Callback<BundleThumb*> onSelected);

    /// Draws the whole tile, or only its status look.
    void drawThumb(bool refreshStatusOnly = false);
    void resetState() { drawThumb(true); }

    void startDownloadProgress();
    void showDownloadProgress(double ratio = 0);
    void showUnpackingProgress(double ratio);
    void startApplyProgress();
    void showApplyingProgress(double ratio);

private:
    void addParts();
    void showInfo(std::string text);
    void showProgress(const char* step, double ratio);
    void showBar(double ratio);
    void onTouchEnded(const Touch& touch);

    Rect rect_;
    Callback<BundleThumb*> onSelected_;
    Ref<Quad> picture_;
    Ref<TextField> status_;
    Ref<TextField> label_;
    Ref<Quad> bar_;
};

} // namespace game::ui
