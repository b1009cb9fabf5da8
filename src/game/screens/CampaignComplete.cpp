/*
 * Plays a timed celebration and then returns to the main menu. A wall of dim random scenes is
 * built at once, lights up picture by picture while the sparkler runs, and after `showEnd` seconds
 * gives way to a message of thanks. That message gets `dropPicture` as its callback, which empties
 * `pictures_` one by one and leaves the page when none is left.
 */
#include "game/screens/CampaignComplete.hpp"

#include "game/Root.hpp"
#include "game/overlays/StoryOverlay.hpp"
#include "game/ui/SoundManager.hpp"
#include "game/ui/Sparkler.hpp"
#include "game/utils/Chance.hpp"
#include "runtime/assets/AssetManager.hpp"
#include "runtime/motion/FrameScheduler.hpp"

namespace game::screens {

namespace {

constexpr int picturesInRow = 6;
constexpr double unlitAlpha = 0.2;

/// In seconds.
constexpr double showStart = 1;
constexpr double showEnd = 4;
constexpr double lightDuration = 2;
constexpr double lightStep = 0.03;
constexpr double dropDuration = 1;
constexpr double dropStep = 0.02;
constexpr double closeDelay = 2;

} // namespace

void CampaignComplete::onAddedToStage() {
    add<Quad>(wid, hei, 0x000000);
    createWall();
    lightWall();
    createSparkler();
    delayCall(showEnd, {this, &CampaignComplete::showThanks}).survivesStopAll();
    sound_mgr->playSFX("bonusRound", 0.5);
}

void CampaignComplete::createWall() {
    // The width sets the grid: on a stage 1200 wide each picture is 200 wide. Rows are as high as
    // the first picture, which exists by the time the loop first advances.
    const double width = static_cast<double>(wid) / picturesInRow;
    for (double top = 0; top < hei; top += pictures_.front()->height()) {
        for (int column = 0; column < picturesInRow; ++column) {
            const auto picture = pictures_.emplace_back(add<Sprite3D>());
            const auto image = picture->add<Image>(
                assetsManager->getTexture("bg" + std::to_string(randomBelow(rootInst->num_levels))));
            // Without a texture the image is made a square of the column's width, so that the row
            // still has a height to advance by.
            if (!image->texture())
                image->readjustSize(width, width);
            image->scaleToWidth(width);
            picture->alignPivot();
            // Adding the pivot puts the picture's top left corner on the grid, while turning and
            // scaling happen around the pivot.
            picture->setPosition(Point{column * width, top} + picture->pivot());
            picture->setAlpha(unlitAlpha);
        }
    }
}

void CampaignComplete::lightWall() {
    double delay = showStart;
    // Runs from the last picture back to the first, so the light climbs from the bottom. The first
    // starts at 1 s, the next at 1.03 s, and the eleventh at 1.3 s.
    for (auto picture = pictures_.rbegin(); picture != pictures_.rend(); ++picture) {
        scheduler().tweenTo(*picture, lightDuration).alpha(1).ease(Ease::BounceOut).delay(delay);
        delay += lightStep;
    }
}

void CampaignComplete::createSparkler() {
    sparkler_ = add<ui::Sparkler>();
    sparkler_->setPosition(halfWid, hei);
    scheduler().add(sparkler_);
    delayCall(showStart, {this, [this] { sparkler_->enabled = true; }});
    delayCall(showEnd, {sparkler_.get(), &ui::Sparkler::disable});
}

void CampaignComplete::showThanks() {
    const int levels = levelsMapMode ? rootInst->numAutoLevels : rootInst->num_levels;
    add<overlays::StoryOverlay>("Thanks for playing!\nYou completed all " + std::to_string(levels) +
                                    " levels! See you soon in one of our other games.",
                                Callback<>{this, &CampaignComplete::dropPicture}, true, 0);
}

void CampaignComplete::dropPicture() {
    if (pictures_.empty()) {
        // The last picture began to drop 0.02 s earlier and needs 1 s, so the delay of 2 s lets it
        // vanish before the page changes.
        delayCall(closeDelay, {this, [this] { loadPageByID("mainMenu"); }}).survivesStopAll();
        return;
    }
    const auto picture = pictures_.begin() + randomBelow(pictures_.size());
    scheduler().tweenTo(*picture, dropDuration).rotationX(2 * std::numbers::pi * random()).scale(0.5).alpha(0);
    // Taken off the list at once, so it cannot be drawn again while its tween still runs. The
    // tween has to be made first, because erasing invalidates the iterator.
    pictures_.erase(picture);
    delayCall(dropStep, {this, &CampaignComplete::dropPicture}).survivesStopAll();
}

} // namespace game::screens
