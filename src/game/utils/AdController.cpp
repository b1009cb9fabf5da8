/*
 * Decides at each reported moment whether an interstitial is due, and from which network. `show`
 * asks `countMoment` for a label, which counts the moment by its type; an empty label ends the
 * call. The counters are kept per game and apart from each other, so levels do not bring a menu
 * interstitial nearer.
 */
#include "game/utils/AdController.hpp"

#include "game/Config.hpp"
#include "game/Engine.hpp"
#include "game/platform/PlatformWrapper.hpp"
#include "game/utils/log.hpp"

namespace game::utils {
namespace {

using platform::PlatformWrapper;

int& menuCount = perGame<int>(0);
int& levelCount = perGame<int>(0);
int& match3Count = perGame<int>(0);
int& pairsCount = perGame<int>(0);
unsigned& tapDaqCounter = perGame<unsigned>(0U);

/// A period of 0 means never, and counts nothing.
bool countTowards(int period, int& count) {
    // A period of 3 is due at counts 3, 6 and 9. The test for 0 comes first and also prevents a
    // division by zero.
    return period != 0 && ++count % period == 0;
}

/// Counts the moment, and gives the label of the interstitial that is now due, or an empty text.
std::string countMoment(int type) {
    const Config& config = *Config::getInstance();
    switch (type) {
    case AdController::AD_MENU: {
        // The menu counts every visit, due or not, so the number in the label is that of the
        // visit, not of the interstitial.
        const bool due = ++menuCount == 1 ? config.ad_showMenuFirstRun : config.ad_showMenuAfterFirstRun;
        return due ? "menuInit-" + std::to_string(menuCount) : "";
    }
    case AdController::AD_AFTER_LEVEL:
        return countTowards(config.ad_showAfterEachXLevels, levelCount) ? "levelEnd" : "";
    case AdController::AD_AFTER_MATCH3:
        return countTowards(config.ad_showAfterEachXMatch3, match3Count) ? "match3RoundEnd" : "";
    case AdController::AD_AFTER_PAIRS:
        return countTowards(config.ad_showAfterEachXPairs, pairsCount) ? "pairsRoundEnd" : "";
    default:
        return "";
    }
}

} // namespace

bool AdController::show(int type, const std::string& extraData) {
    // With platform ads off the moment is not counted either, so the pacing resumes where it
    // stood.
    const std::string label = Engine::inst->showPlatformAds ? countMoment(type) : "";
    if (label.empty())
        return false;

    // Due at counts 0, 5, 10 and so on. The counter goes up for both networks, which gives the
    // other one the four in between.
    if (PlatformWrapper::INCLUDE_TAPDAQ && tapDaqCounter % TAP_DAQ_FREQUENCY == 0) {
        PlatformWrapper::getInstance()->showInterstitialTapDaqAd();
        log("showing TAPDFAQ AD INTESTITIAL from AdController tapDaqCounter=" + std::to_string(tapDaqCounter));
    } else {
        PlatformWrapper::getInstance()->showInterstitialAd();
    }
    log("3rdPartyAd" + label + (extraData.empty() ? "" : "-" + extraData));
    ++tapDaqCounter;
    return true;
}

} // namespace game::utils
