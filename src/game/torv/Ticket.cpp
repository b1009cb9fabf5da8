/*
 * Draws the ticket twice, a dull copy below and a brightened one above, and masks the bright copy
 * with a narrow tilted strip. Moving the strip makes a glint run over the picture. Each run starts
 * the next one when it ends, all on the clock that the owner passes in, so the glint stands still
 * whenever that clock does.
 */
#include "game/torv/Ticket.hpp"

#include "game/Config.hpp"
#include "game/Engine.hpp"
#include "game/torv/Look.hpp"
#include "game/ui/Icons.hpp"
#include "runtime/display/ColorMatrixFilter.hpp"

namespace game::torv {
namespace {

constexpr double glintWidth = 10;
// With a picture 60 wide the strip runs from -38 to 40, so its centre turns beyond the edges of
// the picture.
constexpr double glintLeft = -Ticket::pictureWidth / 2 - 8;
constexpr double glintRight = Ticket::pictureWidth / 2 + 10;
constexpr double glintSeconds = 2;
constexpr double glintPause = 0.5;

} // namespace

Ticket::Ticket(FrameScheduler& clock) : clock_(clock) {
    const auto dull = addPicture();
    dull->setColor(0xCCCCCC);
    dull->setAlpha(0.9);
    pictureHeight_ = dull->height();

    const auto brightening = make<ColorMatrixFilter>();
    brightening->adjustBrightness(0.2);
    const auto bright = addPicture();
    bright->setFilter(brightening);

    // Four times the picture's height, so that the tilted strip still reaches across it from top
    // to bottom. The height must therefore be measured first.
    glint_ = add<Quad>(glintWidth, 4 * pictureHeight_);
    glint_->alignPivot();
    glint_->setRotation(-0.5);
    glint_->setX(glintLeft);
    bright->setMask(glint_);
    glintTo(glintRight, glintLeft, 0);
}

Ref<Image> Ticket::addPicture() {
    auto picture = look::addPicture(this, "ticket");
    picture->alignPivot();
    picture->scaleToWidth(pictureWidth);
    return picture;
}

void Ticket::glintTo(double x, double backTo, double pause) {
    // The two ends change places for the way back: after the run to 40 comes glintTo(-38, 40,
    // 0.5), and so on without end. Only the very first run starts without a pause.
    const auto turnBack = [this, x, backTo] { glintTo(backTo, x, glintPause); };
    clock_.tweenTo(glint_, glintSeconds).x(x).ease(Ease::CubicInOut).delay(pause).onComplete({glint_.get(), turnBack});
}

void Ticket::showLesson() {
    constexpr double width = pictureWidth;
    lesson_ = add<Sprite>();
    const auto addFitted = [this](const Rect& box, const char* text, const TextFormat& format) {
        const auto field = look::addText(lesson_, box, text, format);
        field->setWordWrap(false);
        field->setAutoScale(true);
        field->setTouchable(true);
    };
    // For a width of 60 the arrow's box starts 3 below the centre, and the words get a box 180
    // wide that starts 30 below it.
    addFitted({-width / 2, 0.05 * width, width, pictureHeight_}, ui::icons::angleUp,
              utils::DrawUtils::iconFormat(24 * Engine::SCALE, Config::goldenTextColor));
    addFitted({-1.5 * width, 0.5 * width, 3 * width, 2 * width}, "Collect the golden ticket!", look::goldenTitle(24));
}

void Ticket::hideLesson() {
    removeChild(std::exchange(lesson_, nullptr), true);
}

} // namespace game::torv
