#pragma once

#include "game/Prelude.hpp"

namespace game::ui {
class ProgressBar;
}
namespace game::vo {
struct BundleVO;
}

namespace game::hub {

/// Takes the hub from the loading bar to the first screen.
class StartUp : public Owner {
public:
    explicit StartUp(Root& root) : root_(root) {}

    void run();

private:
    void showProgressBar();
    void onProgress(double ratio);
    bool replaceDamagedSet();
    void tellOfDamagedSet();
    void prepareMainMenu();
    void onLoaded();
    void appStart();
    void initAds();
    void startPartnerEdition();
    /// Shows the first screen.
    void appStart2();
    void showMainMenu();
    void autoLogin();
    void onShowDailyReward(bool rewardIsAvailable);
    void checkDepthAndStencil();

    Root& root_;
    Ref<ui::ProgressBar> progressBar;
    /// The selected set, when it could not be loaded, and what was wrong with it.
    vo::BundleVO* damagedSet_ = nullptr;
    std::string damage_;
};

} // namespace game::hub
