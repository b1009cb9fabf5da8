/*
 * Draws an art set's tile and lets the player pick it. `addParts` builds the picture, status text,
 * name and bar once, and `lookOf` decides how they look for the bundle's status. The progress
 * methods write over the same status text and bar, so `drawThumb(true)` is what returns the tile
 * to its resting look after a step. A touch dims the tile, and lifting the finger within it calls
 * the owner's callback.
 */
#include "game/ui/BundleThumb.hpp"

#include "game/Config.hpp"
#include "game/Engine.hpp"
#include "game/ScreenFit.hpp"
#include "game/bundles/BundlesManager.hpp"
#include "game/ui/Icons.hpp"
#include "game/ui/SoundManager.hpp"
#include "game/utils/DrawUtils.hpp"
#include "runtime/assets/AssetManager.hpp"
#include "runtime/input/TouchEvent.hpp"
#include "runtime/text/Canvas.hpp"

#include <fmt/core.h>

#include <cmath>

namespace game::ui {
namespace {

using vo::BundleVO;

constexpr Color white = 0xFFFFFF;
constexpr Color barColor = 0xEDEDED;
constexpr double pressedAlpha = 0.8;
constexpr double infoAlpha = 0.85;
// Keeps a sliver of the bar in sight when a step has only begun.
constexpr double shortestBar = 0.01;

// In design pixels.
constexpr double nameSize = 14;
constexpr double infoSize = 12;
constexpr double infoGlow = 5;
constexpr double glyphSize = 48;
constexpr double barHeight = 4;

struct StatusLook {
    const char* glyph;
    double glyphAlpha;
    Color glyphColor;
    double pictureAlpha;
    Color pictureTint;
    Color nameColor;
};

// An unpacked set shows its picture in full with no glyph, and its name turns green while it is
// selected. A downloaded set gets a folder, and every other status the download arrow, both over a
// dimmed picture.
StatusLook lookOf(const BundleVO& bundle) {
    if (bundle.status == BundleVO::UNPACKED) {
        const Color color = bundle.selected ? 0x8EC78E : white;
        return {"", 1, color, 1, white, color};
    }
    const char* glyph = bundle.status == BundleVO::DOWNLOADED ? icons::folder : icons::circledArrowDown;
    return {glyph, 0.6, white, 0.8, 0x888888, 0xDEDEDE};
}

TextFormat whiteBodyFormat(double size, VAlign vAlign) {
    TextFormat format = utils::DrawUtils::bodyFormat(size * Engine::SCALE);
    format.color = white;
    format.vAlign = vAlign;
    format.leading = 0;
    return format;
}

// A set named Winter with a file size of 12 reads "Winter [12Mb]"; without a known size only the
// name is shown.
std::string captionOf(const BundleVO& bundle) {
    return bundle.fileSize > 0 ? fmt::format("{} [{}Mb]", bundle.name, bundle.fileSize) : bundle.name;
}

/// The set's icon, or when that is missing a plain square of its colour.
Ref<Texture> iconOf(const BundleVO& bundle) {
    if (const AssetManager& icons = *bundles::BundlesManager::getInstance()->thumbsLoader;
        icons.hasTexture(bundle.icon))
        return icons.getTexture(bundle.icon);
    // One pixel is enough, because `addParts` stretches the picture to the width of the tile.
    Canvas square(1, 1);
    square.fillRect({0, 0, 1, 1}, {bundle.themeColor});
    return make<Texture>(square.bitmap());
}

} // namespace

// The bundle is not copied: each redraw reads it through the pointer, so it must outlive the tile.
BundleThumb::BundleThumb(BundleVO* bundle, const Rect& rect, Callback<BundleThumb*> onSelected)
    : bundleVO(bundle), rect_(rect), onSelected_(std::move(onSelected)) {
    setName(bundle->id);
    setPosition(rect.x, rect.y);
    drawThumb();
    listenForTouches(this, TouchPhase::Began, {this, [this] { setAlpha(pressedAlpha); }});
    listenForTouches(this, TouchPhase::Cancelled, {this, [this] { setAlpha(1); }});
    listenForTouches(this, TouchPhase::Ended, {this, &BundleThumb::onTouchEnded});
}

// Refreshing the status alone relies on parts from an earlier full draw, which the constructor
// makes. A full draw replaces them all.
void BundleThumb::drawThumb(bool refreshStatusOnly) {
    if (!refreshStatusOnly)
        addParts();
    const StatusLook look = lookOf(*bundleVO);
    picture_->setAlpha(look.pictureAlpha);
    picture_->setColor(look.pictureTint);
    status_->setFormat(utils::DrawUtils::iconFormat(glyphSize * Engine::SCALE, look.glyphColor));
    status_->setText(std::string(look.glyph) + ' ');
    status_->setAlpha(look.glyphAlpha);
    // Takes off the glow that `showInfo` puts on for progress text.
    status_->setGlow(std::nullopt);
    status_->setBorder(bundleVO->selected);
    label_->setColor(look.nameColor);
    bar_->setVisible(false);
}

void BundleThumb::addParts() {
    removeChildren();
    const double side = rect_.width;
    picture_ = add<Image>(iconOf(*bundleVO));
    picture_->setSize(side, side);

    status_ = add<TextField>(side, side);
    status_->setAutoScale(true);
    status_->setTouchable(false);

    // The picture is a square as wide as the tile, and the name gets the height that remains: a
    // tile of 100 by 130 leaves it 30.
    label_ = add<TextField>(side, rect_.height - side, captionOf(*bundleVO),
                            ScreenFit::legible(whiteBodyFormat(nameSize, VAlign::Top)), AutoSize::Vertical);
    label_->setY(side);

    // With a side of 100 the bar is 80 wide and starts at 10, so it is centred when full. It sits
    // at mid-height over the icon.
    bar_ = add<Quad>(0.8 * side, barHeight * Engine::SCALE, barColor);
    bar_->setPosition(0.1 * side, (side - bar_->height()) / 2);
}

void BundleThumb::startDownloadProgress() {
    // No bar yet: it appears with the first reported ratio.
    showInfo("DOWNLOADING");
}

void BundleThumb::showDownloadProgress(double ratio) {
    showProgress("DOWNLOADING", ratio);
}

void BundleThumb::showUnpackingProgress(double ratio) {
    showProgress("UNPACKING", ratio);
}

void BundleThumb::startApplyProgress() {
    showInfo("APPLYING");
    // `showInfo` leaves the bar alone, so it has to be set here; otherwise it would keep the state
    // of the previous step.
    showBar(0);
}

void BundleThumb::showApplyingProgress(double ratio) {
    showProgress("APPLYING", ratio);
}

void BundleThumb::showInfo(std::string text) {
    const TextFormat designed = whiteBodyFormat(infoSize, VAlign::Centre);
    const TextFormat format = ScreenFit::legible(designed);
    // Set large enough to read on a phone, a step's long name rather divides than shrinks.
    status_->setHyphenate(format.size > designed.size);
    status_->setFormat(format);
    status_->setText(std::move(text));
    status_->setAlpha(infoAlpha);
    status_->setGlow(Glow{.blur = infoGlow * Engine::SCALE, .strength = 4}); // readable on a bright icon
}

void BundleThumb::showProgress(const char* step, double ratio) {
    // The blank line leaves room for the bar between the step's name and the figure. The ratio
    // runs from 0 to 1, so 0.456 reads 46%.
    showInfo(fmt::format("{}\n\n{}%", step, std::lround(ratio * 100)));
    showBar(ratio);
}

void BundleThumb::showBar(double ratio) {
    bar_->setVisible(true);
    bar_->setScaleX(std::max(ratio, shortestBar));
}

void BundleThumb::onTouchEnded(const Touch& touch) {
    // Sliding off the tile before lifting the finger does not select it.
    if (!stageBounds().contains(touch.position))
        return;
    SoundManager::getInstance()->playClick();
    setAlpha(1);
    // Comes last, so nothing here touches the tile after the owner has reacted.
    onSelected_(this);
}

} // namespace game::ui
