#pragma once

#include "game/screens/MenuScreen.hpp"
#include "runtime/motion/Animatable.hpp"

namespace game::ui {
class GalleryBar;
class ProgressBar;
} // namespace game::ui
namespace game::utils {
class Map3DLoader;
}
namespace game::utils::fx {
class Gallery3DParticle;
}

namespace game::screens {

/// Shows the scenes one at a time, with depth as the device tilts. Only one picture is in memory, and while none is on
/// its way in or showing, the arrows and swipes do nothing.
class Gallery3D : public MenuScreen, public Animatable {
public:
    Gallery3D();

    /// The present step goes back to the previous picture.
    bool isNext = false;

    void advanceTime(double seconds) override;

protected:
    void cleanUp() override;

private:
    void createLayers();
    void createSpecks();
    void onMenuPressed();

    void loadPicture();
    void onLoadProgress(double& part, double ratio);
    void pictureIn();
    void pictureOut(bool backwards);
    void onPictureGone();
    void releasePicture();
    bool isAllowed(int index) const;
    std::string pictureName() const;

    /// Only the unlocked wallpapers may be seen.
    const bool limited_;
    const int count_;
    int index_;

    double pictureProgress_ = 0;
    double mapProgress_ = 0;
    bool showing_ = false;
    Handle loading_;
    Ref<utils::Map3DLoader> mapLoader_;

    Ref<Sprite> holder_;
    Ref<Sprite> overlayLayer_;
    Ref<ui::GalleryBar> bar_;
    Ref<ui::ProgressBar> progressBar_;
    Ref<Sprite> specksLayer_;
    std::vector<Ref<utils::fx::Gallery3DParticle>> specks_;
};

} // namespace game::screens
