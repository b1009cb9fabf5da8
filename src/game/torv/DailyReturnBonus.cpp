/*
 * Builds a page from one large picture and lays live figures over it. The figures are given in the
 * picture's own units and turned into stage positions by its place and scale, so the picture must
 * stand where it belongs before a figure is added. The total rolls first, and its completion makes
 * the counter of the daily win, so the two run one after the other. Taps on the picture are
 * counted, and enough of them reset the stored variables.
 */
#include "game/torv/DailyReturnBonus.hpp"

#include "game/ScreenFit.hpp"
#include "game/torv/Look.hpp"
#include "game/torv/TorvStartupFirst.hpp"
#include "game/torv/TorvWrapper.hpp"
#include "game/ui/TorvParticleAnim.hpp"
#include "game/utils/LocalStorage.hpp"
#include "game/utils/log.hpp"
#include "runtime/input/TouchEvent.hpp"

namespace game::torv {
namespace {

/// Milliseconds a tick, for the total.
constexpr int counterSpeed = 50;
constexpr Rect firstDay{247, 508, 36, 32};
// Picture units from one day to the next: day 3 stands at 247 + 41 * 2 = 329.
constexpr double dayPitch = 41;
/// On a tall phone, shares of the height that it has beyond the drawn shapes: the rays reach that much further down,
/// the bonus grows wider by a share and comes down by another, and the button rises by a third.
constexpr double raysGrowth = 1;
constexpr double bonusGrowth = 0.3;
constexpr double bonusDrop = 0.25;
constexpr double buttonRise = 0.15;

} // namespace

void DailyReturnBonus::onAddedToStage() {
    look::addNight(this);
    const auto rays = look::addCentredPicture(this, "torv_bg", wid);
    if (const double growth = ScreenFit::extraHeight(raysGrowth); growth > 0) {
        rays->scaleToHeight(rays->height() + growth);
        // The new height may have brought a new width, so the rays are centred again.
        rays->setX((wid - rays->width()) / 2);
    }
    picture_ = look::addCentredPicture(this, "torv_dailyReturnBonus", wid + ScreenFit::extraHeight(bonusGrowth));
    picture_->setY((hei - picture_->height()) / 2 + ScreenFit::extraHeight(bonusDrop));
    listenForTouches(picture_, TouchPhase::Ended, {this, &DailyReturnBonus::onPictureTapped});
    addFigures();

    Rect today = firstDay;
    // Days count from 1, so day 1 leaves the rectangle where it is.
    today.x += dayPitch * (torv->day - 1.0);
    make<ui::TorvParticleAnim>(this, ui::TorvParticleAnim::DAILY_RETURN_BONUS)->renderDayDigit(onScreen(today));

    const double buttonHeight = 1.8 * buttonLabelSize;
    look::addButton(
        this, Rect(margin, hei - margin - buttonHeight - ScreenFit::extraHeight(buttonRise), contentWid, buttonHeight),
        "Continue", {this, &TorvStartupFirst::loadSuccessScreen});

    log("TORVALE_DailyReturnBonus_Day_" + std::to_string(torv->day));
    trackScreenView("torvale_dailyReturnBonus");
    trackEvent("torvale_dailyReturnBonus", "day", static_cast<int>(torv->day));
}

void DailyReturnBonus::addFigures() {
    TextField* total = addFigure({246, 162, 280, 67}, 68, 0x5A1808, look::amount(torv->player().coins));
    addFigure({260, 250, 255, 40}, 38, 0xF7B200, "TOTAL WIN");
    TextField* dailyWin = addFigure({293, 330, 240, 50}, 50, 0x5A595A, look::amount(torv->dailyWin), false);
    addFigure({222, 435, 325, 46}, 55, 0x944900, "DAY " + std::to_string(torv->day));

    // Making this counter also starts it, so it is made only once the total has landed. It rolls
    // to the text that the field shows at that moment.
    const auto rollDailyWin = [this, dailyWin] { dailyWinCounter = make<Counter>(dailyWin); };
    totalWinCounter = make<Counter>(total, counterSpeed, true, Counter::Completion{this, rollDailyWin});
}

TextField* DailyReturnBonus::addFigure(const Rect& place, double size, Color color, std::string text, bool centred) {
    // The letters grow with the picture: at a scale of 0.5 a size of 68 becomes 34.
    TextFormat format = look::inColor(utils::DrawUtils::bodyFormat(size * picture_->scale()), color);
    format.hAlign = centred ? HAlign::Centre : HAlign::Left;
    Rect box = onScreen(place);
    box.height *= 1.5;
    const auto figure = look::addText(this, box, std::move(text), format);
    figure->setWordWrap(false);
    figure->setAutoScale(true);
    return figure;
}

// Scales first and shifts second: with the picture at x = 10 and a scale of 0.5, a place at x =
// 246 lands at 10 + 123 = 133.
Rect DailyReturnBonus::onScreen(const Rect& place) const {
    const double scale = picture_->scale();
    return {picture_->x() + place.x * scale, picture_->y() + place.y * scale, place.width * scale,
            place.height * scale};
}

void DailyReturnBonus::onPictureTapped() {
    // Tests for equality, so the reset runs on the tenth tap alone and later taps do nothing.
    if (++clickCounter != tapsToReset)
        return;
    log("RESETING...");
    storage->resetTorvVars();
    loadPageByID("torvStartupFirst");
}

void DailyReturnBonus::cleanUp() {
    MenuScreen::cleanUp();
    // The daily counter is still null if the page goes before the total has landed.
    for (Counter* counter : {totalWinCounter, dailyWinCounter})
        if (counter)
            counter->clean();
}

} // namespace game::torv
