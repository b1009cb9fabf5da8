/*
 * Teaches two gestures, one after the other, by playing them on the game beneath. Step 1 shows the
 * pinch and any other step the tap; each demonstration schedules its own next move through
 * nextDemoStep_ until stopDemo cancels it. close ends step 1 by adding a second overlay to the
 * same parent, and only closing that one runs the callback. Without a game, or in the
 * configurator, the texts stay but nothing moves.
 */
#include "game/overlays/HelpOverlay.hpp"

#include "game/Config.hpp"
#include "game/screens/Game.hpp"
#include "game/ui/IconButton.hpp"
#include "game/ui/MenuButton.hpp"
#include "game/ui/ZoomAndPanWrapper.hpp"
#include "game/utils/DrawUtils.hpp"
#include "game/utils/LocalStorage.hpp"
#include "runtime/motion/FrameScheduler.hpp"

namespace game::overlays {
namespace {

using utils::DrawUtils;

constexpr int _zoomSteps = 60;
constexpr double _zoomInSpeed = 1.005;
constexpr double _zoomOutSpeed = 0.995;
constexpr double pinchStepSeconds = 0.01;
constexpr double tapStepSeconds = 0.8;

} // namespace

HelpOverlay::HelpOverlay(const Rect& panelRect, Callback<> callback, screens::Game* game, int tutorialStep)
    : gamePanelRect(panelRect), callback_(std::move(callback)), game_(game), step(tutorialStep) {
    addHeader();
    step == 1 ? addPinchHelp() : addTapHelp();
    addContinueButton();
    setAlpha(0);
    tweenTo(this, 0.7).alpha(1).ease(Ease::QuintOut);
    if (!gameInsideConfigurator)
        step == 1 ? demonstratePinch() : demonstrateTap();
}

int HelpOverlay::usedHei() const {
    constexpr double leastSceneShare = 0.77;
    // Takes the panel's top as 0.77 of the layout's height, capped at the screen: a top at 600
    // gives 779, while 800 on a screen of 1000 gives 1000.
    return game_ ? std::min(hei, static_cast<int>(gamePanelRect.y / leastSceneShare)) : hei;
}

void HelpOverlay::addHeader() {
    add<Quad>(wid, hei, 0x000000)->setAlpha(0.4);
    const Node* closeButton = addCloseButton({this, &HelpOverlay::close});
    const auto title = DrawUtils::createMenuLabel(this, margin, closeButton->y(), contentWid, "Game Help",
                                                  titleFontSize, config->freeHandItalicFont);
    // The title lies in the close button's row and was added later, so it would otherwise take the
    // button's taps.
    title->setTouchable(false);
    DrawUtils::addHalo(title);
}

void HelpOverlay::addPinchHelp() {
    addGlyph(ui::icons::outwardArrows, 85 * scaleFactor, 1.3, 0.32 * usedHei());
    addText("Pinch to zoom the image", 0.24 * usedHei());
}

void HelpOverlay::addTapHelp() {
    addText("Tap the items to enlarge them", std::trunc(0.4 * usedHei()));
    // Counts just the part of the panel within usedHei: with a top at 600, a height of 500 and
    // usedHei at 779 that is 179, which puts the second line at 680.
    const double panelHei = std::min(gamePanelRect.height, usedHei() - gamePanelRect.y);
    for (const double y : {gamePanelRect.y, std::trunc(gamePanelRect.y + 0.45 * panelHei)})
        DrawUtils::drawLine(this, 0, y, wid, scaled(2), 0x666666)->setAlpha(0.4);
    const double handSize = 38 * scaleFactor;
    hand_ = addGlyph(ui::icons::pointingHand, handSize, 1.2, std::trunc(gamePanelRect.y + 1.25 * handSize));
}

void HelpOverlay::addText(const std::string& text, double y) {
    TextFormat format = DrawUtils::titleFormat(paragraphTextBigSize);
    format.color = 0xFFFFFF;
    format.vAlign = VAlign::Centre;
    const auto field = add<TextField>(wid, 2 * format.size, text, format);
    field->setY(y);
    DrawUtils::addHalo(field);
}

Ref<TextField> HelpOverlay::addGlyph(const char* glyph, double size, double heightFactor, double y) {
    auto field = add<TextField>(wid, heightFactor * size, glyph, DrawUtils::iconFormat(size, 0xCCCCCC));
    field->setY(y);
    return field;
}

void HelpOverlay::addContinueButton() {
    const auto button =
        add<ui::MenuButton>(contentWid / 2, static_cast<int>(0.09 * usedHei()), "Continue", buttonLabelSize,
                            Callback<const std::string&>{this, &HelpOverlay::close}, false, true);
    // A quarter of contentWid is half the button's width, so the button is centred on halfWid.
    button->setPivotX(contentWid / 4);
    button->setPosition(halfWid, usedHei() / 2);
}

/// Zooms out and in by turns.
void HelpOverlay::demonstratePinch() {
    if (!game_)
        return;
    // The step that turns the direction zooms too, so a full run has 61 steps, about 0.6 seconds.
    if (--_currentZoomSteps < 0) {
        _currentZoomSteps = _zoomSteps;
        _zoomSpeed = _zoomSpeed == _zoomOutSpeed ? _zoomInSpeed : _zoomOutSpeed;
    }
    game_->zoomAndPanWrapper().manualZoom(_zoomSpeed);
    nextDemoStep_ = delayCall(pinchStepSeconds, {this, &HelpOverlay::demonstratePinch});
}

void HelpOverlay::demonstrateTap() {
    if (!game_)
        return;
    // Without a tile the hand stays where it was. The glyph sits in the middle of a field as wide
    // as the screen, hence the halfWid.
    if (const auto tile = game_->showRandomScaledUpGuessItem())
        hand_->setX(tile->x - halfWid);
    nextDemoStep_ = delayCall(tapStepSeconds, {this, &HelpOverlay::demonstrateTap});
}

void HelpOverlay::stopDemo() {
    // There is nothing to undo if no demonstration ran or it has been stopped already, as when
    // clean follows close.
    if (!nextDemoStep_.active())
        return;
    nextDemoStep_.cancel();
    if (game_ && step == 1)
        game_->zoomAndPanWrapper().manualZoom(0);
    else if (game_)
        game_->showRandomScaledUpGuessItem(true);
}

void HelpOverlay::close() {
    // The parent is read before the removal, as the next step is added to it; without one the
    // overlay has already been left.
    Sprite* screen = parent();
    if (!screen)
        return;
    stopDemo();
    // Leaving empties the slot of the back key, so this step goes before the next one comes.
    if (!gameInsideConfigurator)
        removeFromParent(true);
    if (step == 1) {
        screen->add<HelpOverlay>(gamePanelRect, callback_, game_, 2);
    } else {
        storage->turnOffPinchHint();
        callback_();
    }
}

void HelpOverlay::clean() {
    stopDemo();
    storage->turnOffPinchHint();
    stopTweensOf(this);
}

} // namespace game::overlays
