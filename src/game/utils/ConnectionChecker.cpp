/*
 * Probes an address to learn whether the network can be reached, and reports the answer through a
 * callback and, if wanted, a coloured dot. Construction starts the monitor; its first status stops
 * it again, and a change of the network restarts it, so probing doesn't go on between changes. The
 * second dot is set from outside and takes no part in this cycle. Sizes and positions are in
 * design pixels and multiplied by the scale read at construction.
 */
#include "game/utils/ConnectionChecker.hpp"

#include "game/Engine.hpp"
#include "runtime/core/Settings.hpp"
#include "runtime/display/Image.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/input/TouchEvent.hpp"
#include "runtime/net/UrlMonitor.hpp"
#include "runtime/text/Canvas.hpp"

#include <cmath>

namespace game::utils {
namespace {

using runtime::net::Network;
using runtime::net::UrlMonitor;

constexpr int idleTimeoutSeconds = 10;
constexpr double pollSeconds = 1;

// In design pixels.
constexpr double dotInset = 10;
// From centre to centre: the dots lie at 10 and 30 across.
constexpr double dotSpacing = 20;
constexpr double dotRadius = 4;
constexpr double ringWidth = 2;
constexpr Rect shortcutArea{5, 25, 50, 28};

constexpr std::uint32_t green = 0x33CC33;
constexpr std::uint32_t red = 0xCC3333;
constexpr Paint ringPaint{0xFFFFFF, 0.8};
constexpr double shortcutAlpha = 0.6;

} // namespace

ConnectionChecker::ConnectionChecker(Callback<const std::string&> onStatusChange, Sprite* stage, bool showLED)
    : onStatusChange_(std::move(onStatusChange)), stage_(stage), scale_(Engine::SCALE),
      monitor_(std::make_unique<UrlMonitor>(Settings::current().get("probeUrl"), idleTimeoutSeconds, pollSeconds)) {
    // Both handlers are connected before the monitor starts, so that its first status has a
    // receiver.
    monitor_->status.connect({this, &ConnectionChecker::report});
    Network::current().changed.connect({this, [this] { monitor_->start(); }});
    monitor_->start();
    if (showLED) {
        networkDot_ = addDot(dotInset);
        partnerDot_ = addDot(dotInset + dotSpacing);
    }
}

// Defined here because the header only declares `UrlMonitor`, and the `unique_ptr` needs the
// complete type to delete it.
ConnectionChecker::~ConnectionChecker() = default;

void ConnectionChecker::showTorvLEDas(bool connected) {
    paintDot(partnerDot_, connected);
}

void ConnectionChecker::addSpinShortcut(Callback<> callback) {
    // Every call adds another rectangle. At a scale of 2 it lies at 10, 50 and measures 100 by 56.
    // The callback runs when the touch ends, not when it begins.
    const auto shortcut = stage_->add<Quad>(shortcutArea.width * scale_, shortcutArea.height * scale_);
    shortcut->setPosition(shortcutArea.x * scale_, shortcutArea.y * scale_);
    shortcut->setAlpha(shortcutAlpha);
    listenForTouches(shortcut, TouchPhase::Ended, {this, std::move(callback)});
}

// Stopping first makes this one report per start. The dot is painted before the callback runs, so
// it already shows the new state by then.
void ConnectionChecker::report(bool available) {
    monitor_->stop();
    paintDot(networkDot_, available);
    onStatusChange_(available ? CONNECTED : DISCONNECTED);
}

Ref<Image> ConnectionChecker::addDot(double centreX) {
    const Ref<Image> dot = stage_->add<Image>();
    // The dot must be painted before it is placed, since its size, needed for centring, comes from
    // the texture. It starts out red.
    paintDot(dot, false);
    dot->setPosition(centreX * scale_ - dot->width() / 2, dotInset * scale_ - dot->height() / 2);
    dot->setTouchable(false);
    return dot;
}

// Does nothing for a null dot, which is the case when the LEDs were not asked for, so callers need
// no check.
void ConnectionChecker::paintDot(Image* dot, bool connected) const {
    if (!dot)
        return;
    // Rounding up keeps the ring from being cut off: at a scale of 1.2 the diameter of 14.4 gets a
    // canvas of 15.
    const int size = static_cast<int>(std::ceil(2 * (dotRadius + ringWidth) * scale_));
    const Point centre{size / 2.0, size / 2.0};
    Canvas canvas(size, size);
    // The larger pale circle goes first, and the coloured one on top leaves its rim visible as the
    // ring.
    canvas.fillCircle(centre, (dotRadius + ringWidth) * scale_, ringPaint);
    canvas.fillCircle(centre, dotRadius * scale_, {connected ? green : red});
    dot->setTexture(make<Texture>(canvas.bitmap()));
}

} // namespace game::utils
