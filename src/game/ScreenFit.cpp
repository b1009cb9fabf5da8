#include "game/ScreenFit.hpp"

#include "game/Engine.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/text/Face.hpp"
#include "runtime/text/Fonts.hpp"

namespace game {
namespace {

constexpr double millimetresPerInch = 25.4;
/// Below this height over width a screen counts as wide; the design's 5:3 and a 16:10 tablet do not.
constexpr double widestDesignAspect = 1.5;
/// Below these the daily wheel is drawn narrower, and form fields compact.
constexpr double narrowWheelAspect = 1.46;
constexpr double compactFieldsAspect = 1.4;
/// A screen whose width is more than this share of its height has a fourth column of avatars.
constexpr double fourAvatarsWidthShare = 0.65;
/// 30 pixels of the 160 dpi desktop, on which the scene is fitted at 0.4, make 75 of the scene's.
constexpr double hitInches = 30.0 / 160;
constexpr double mapWidthInInches = 20;
/// The top of the level's description, as shares of the screen's height: on iOS and the desktop, and on Android.
constexpr double descriptionTopOnIOS = 0.23;
constexpr double descriptionTopOnAndroid = 0.3;

} // namespace

void ScreenFit::measure() {
    Stage::current().setSmallestTouch(smallestTouch());
}

double ScreenFit::aspect() {
    return static_cast<double>(Engine::inst->hei) / Engine::inst->wid;
}

double ScreenFit::designedHeight() {
    return Engine::inst->wid * (static_cast<double>(designHeight) / designWidth);
}

bool ScreenFit::isWide() {
    return aspect() < widestDesignAspect;
}

bool ScreenFit::isTallerThanDesigned() {
    return designedHeight() < Engine::inst->hei;
}

bool ScreenFit::narrowsTheWheel() {
    return aspect() < narrowWheelAspect;
}

bool ScreenFit::compactsFormFields() {
    return aspect() < compactFieldsAspect;
}

double ScreenFit::levelDescriptionTop() {
    return Engine::isIOS || Engine::onDesktop ? descriptionTopOnIOS : descriptionTopOnAndroid;
}

double ScreenFit::extraHeight() {
    return std::max(0.0, Engine::inst->hei - Engine::inst->wid * tallestDrawnAspect);
}

double ScreenFit::panelTop(double y, double height) {
    const double centred = (Engine::inst->hei - height) / 2;
    return y + std::clamp(centred - y, 0.0, extraHeight());
}

Rect ScreenFit::safeRoom() {
    return {0, 0, static_cast<double>(Engine::inst->wid), static_cast<double>(Engine::inst->hei)};
}

int ScreenFit::avatarColumns() {
    return static_cast<double>(Engine::inst->wid) / Engine::inst->hei > fourAvatarsWidthShare ? 4 : 3;
}

double ScreenFit::smallestHit() {
    return hitInches * Engine::inst->screenDPI;
}

double ScreenFit::mapWidth() {
    return mapWidthInInches * Engine::inst->screenDPI;
}

double ScreenFit::smallestTouch() {
    const double dpi = Engine::inst->screenDPI;
    return Engine::onDesktop || dpi <= 0 ? 0 : std::ceil(touchMillimetres / millimetresPerInch * dpi);
}

double ScreenFit::millimetres(double pixels) {
    return Engine::inst->screenDPI > 0 ? pixels / Engine::inst->screenDPI * millimetresPerInch : 0;
}

double ScreenFit::legibleSize(const runtime::text::TextFormat& format, double capital) {
    const double dpi = Engine::inst->screenDPI;
    if (Engine::onDesktop || dpi <= 0)
        return format.size;
    const double capitalPixels = capital / millimetresPerInch * dpi;
    return std::max(format.size, std::ceil(capitalPixels / runtime::text::Fonts::current().face(format).capHeight()));
}

double ScreenFit::leastLegibleSize(runtime::text::TextFormat format, double capital) {
    format.size = 0;
    return legibleSize(format, capital);
}

runtime::text::TextFormat ScreenFit::legible(runtime::text::TextFormat format, double capital) {
    format.size = legibleSize(format, capital);
    return format;
}

} // namespace game
