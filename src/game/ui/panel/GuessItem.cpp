/*
 * Shows one item to find as a name, a silhouette or an outlined picture on a paper card, and plays
 * its ending once it is found. The constructor builds the background and then, over it, look_, the
 * node that is later faded and blinked as a whole. On the hard level a name loses a letter and a
 * picture is turned. The ending is a chain: found fades the item in the scene, showFoundLook
 * restyles the tile and shrinks its card, and blink may remove it.
 */
#include "game/ui/panel/GuessItem.hpp"

#include "game/Config.hpp"
#include "game/Engine.hpp"
#include "game/Root.hpp"
#include "game/ScreenFit.hpp"
#include "game/ui/FlashFX.hpp"
#include "game/ui/SoundManager.hpp"
#include "game/utils/ArrayUtils.hpp"
#include "game/utils/Contrast.hpp"
#include "game/utils/DrawUtils.hpp"
#include "runtime/input/Gestures.hpp"
#include "runtime/motion/Tween.hpp"
#include "runtime/text/Utf8.hpp"

namespace game::ui::panel {
namespace {

using utils::DrawUtils;
using utils::ArrayUtils::randomIndex;

// Eighths of a full turn in radians, without 0, so that a hard picture never stands upright by
// chance.
constexpr std::array hardAngles = {0.78539, 1.57079, 2.35619, 3.14159, 3.92699, 4.71238, 5.49778};
constexpr double hardPictureShare = 0.9;
constexpr std::size_t longestSingleLine = 6;
constexpr double blinkSeconds = 0.05;
constexpr int blinkSteps = 3;

/// A card of warm paper, touched by the theme, so that dark ink, black silhouettes and outlined pictures all read.
constexpr Color paper = 0xF4ECDA;
constexpr double themeInPaper = 0.05;
constexpr double rimAlpha = 0.85;
/// A dark edge around a picture, so that a pale item stands out from the paper.
constexpr Color outlineColor = 0x1E1810;
constexpr double outlineAlpha = 0.7;
constexpr double outlineReach = 1.2;

double fontShareFor(std::size_t characters) {
    if (characters >= 15)
        return 0.29;
    return characters >= 13 ? 0.32 : 0.36;
}

} // namespace

GuessItem::Colours GuessItem::colours() {
    const Config& config = *Config::inst;
    const Color ground = utils::Contrast::mix(paper, config.theme_color_lightest, themeInPaper);
    return {.ground = ground,
            .rim = config.theme_color,
            .ink = utils::Contrast::readableOn(ground, config.theme_color_dark, inkContrast)};
}

GuessItem::GuessItem(SceneItem* hiddenItem, int size, std::string guessMode, Callback<GuessItem*> onShowScaledUpItem,
                     Callback<> onGuessShown, double forcedRotation)
    : sceneItem(hiddenItem), mode(std::move(guessMode)), padding(size / 10), itemSize(size),
      onGuessAnimFinished(std::move(onGuessShown)), label_(sceneItem->name) {
    setName(sceneItem->name);
    setPivot(itemSize / 2, itemSize / 2);
    sceneItem->turnOn();

    addBackground();
    const bool hard = Root::DIFFICULTY == Root::DIFFICULTY_HARD;
    if (mode == Root::GAME_MODE_TEXT) {
        // Changes only what is written on the tile; its node name stays the full name of the item.
        if (hard)
            label_ = scramble(label_);
        look_ = createText(itemSize);
        face_->addChild(look_);
    } else {
        addPicture(hard, forcedRotation);
    }
    // Without a callback the tile does not listen for taps at all.
    if (onShowScaledUpItem)
        tapping_ = listenForTaps(this, {this, [this, onShowScaledUpItem] { onShowScaledUpItem(this); }});
}

void GuessItem::addBackground() {
    const int rim = static_cast<int>(Engine::SCALE);
    const Colours palette = colours();
    background_ = face_->add<Sprite>();
    // The rim is a larger quad under the ground and so reaches outside itemSize. Tiles set edge to
    // edge would overlap by it.
    background_->addChild(
        DrawUtils::createQuadFromRect(Rect(0, 0, itemSize, itemSize).inflated(rim, rim), palette.rim, rimAlpha));
    background_->add<Quad>(itemSize, itemSize, palette.ground);
}

void GuessItem::addPicture(bool hard, double forcedRotation) {
    const bool outlined = mode != Root::GAME_MODE_SILHOUETTE;
    // The holder keeps the picture and its outline copies in one node, so that a single alpha
    // fades them together. A silhouette has no copies and needs no holder.
    const Ref<Sprite> holder = outlined ? face_->add<Sprite>() : Ref<Sprite>();
    img = (outlined ? *holder : *face_).add<Image>(sceneItem->gfx->texture());
    look_ = outlined ? Ref<Node>(holder) : Ref<Node>(img);
    img->setSmoothing(Smoothing::Trilinear);
    img->alignPivot();
    if (hard) {
        // The angle is kept in randomRotation whether it was drawn here or given by the caller.
        randomRotation = forcedRotation == anyRotation ? hardAngles[randomIndex(hardAngles.size())] : forcedRotation;
        img->setRotation(randomRotation);
    }
    const double room = hard ? std::trunc(hardPictureShare * itemSize) : itemSize;
    // The longer side fills the room: a 200 by 100 picture in a room of 100 is scaled by 0.5 to
    // 100 by 50.
    img->setScale(room / std::max(img->width(), img->height()));
    img->setPosition(pivot());
    if (mode == Root::GAME_MODE_SILHOUETTE) {
        img->setColor(0x000000);
        img->setAlpha(0.95);
    } else {
        // Comes after the turn, the scale and the position, because the copies take all three from
        // img.
        addOutline(*holder);
    }
    // Makes the card shrink towards its middle when showFoundLook scales it down.
    background_->setPivot(pivot());
    background_->setPosition(pivot());
}

void GuessItem::addOutline(Sprite& holder) {
    // Copies of the picture in one dark colour, a little apart on four sides: they draw with the picture itself.
    const double reach = std::max(1.0, std::round(outlineReach * Engine::SCALE));
    for (const Point offset : {Point{-reach, 0}, Point{reach, 0}, Point{0, -reach}, Point{0, reach}}) {
        const auto copy = make<Image>(img->texture());
        copy->setSmoothing(Smoothing::Trilinear);
        copy->alignPivot();
        copy->setRotation(img->rotation());
        copy->setScale(img->scaleX());
        copy->setPosition(img->position() + offset);
        copy->setColor(outlineColor);
        copy->setAlpha(outlineAlpha);
        // Index 0 puts each copy beneath the picture, where only its edge shows.
        holder.addChildAt(copy, 0);
    }
}

Ref<TextField> GuessItem::createText(int size) const {
    // Counts characters rather than bytes, so that accented letters do not make a name seem
    // longer. With 13 characters and a size of 110 the designed font is 35, from 35.2.
    const std::size_t length = decodeUtf8(label_).size();
    const TextFormat designed = DrawUtils::bodyFormat(std::trunc(fontShareFor(length) * size));
    // Set large enough to read on a small phone, a short name too may need a second line, and a word that cannot be
    // hyphenated is divided where its line is full.
    TextFormat format = ScreenFit::legible(designed, ScreenFit::tileCapital);
    const bool wraps = length > longestSingleLine || format.size > designed.size;
    format.color = colours().ink;
    format.vAlign = VAlign::Centre;
    // Wrapped lines are drawn closer together, by 14 for a font of 35, to fit the square.
    format.leading = wraps ? -0.4 * format.size : 0;

    auto text = make<TextField>(size, size, label_, format);
    text->setWordWrap(wraps);
    text->setHyphenate(wraps);
    text->setBreakWords(format.size > designed.size);
    text->setAutoScale(true);
    return text;
}

std::string GuessItem::scramble(const std::string& label) {
    std::u32string characters = decodeUtf8(label);
    std::u32string letters = characters;
    std::erase(letters, U' ');
    // Every occurrence of the chosen letter is starred: "teapot" may become "*eapo*". Drawing from
    // the text itself makes frequent letters likelier, and spaces are never chosen. A label
    // without letters stays as it is.
    if (!letters.empty())
        std::ranges::replace(characters, letters[randomIndex(letters.size())], U'*');
    return encodeUtf8(characters);
}

void GuessItem::flash() {
    FlashFX::play(face_);
}

void GuessItem::stopFlash() {
    face_->setFilter(nullptr);
}

void GuessItem::found() {
    alreadyFound = true;
    // The ending takes 0.85 seconds to reach the tile, which must not answer taps meanwhile.
    tapping_.cancel();
    // The fade and its sound belong to the scene's item, so they come even if the tile is replaced meanwhile.
    const auto onFaded = [showLook = Callback<>{this, &GuessItem::showFoundLook}] {
        SoundManager::getInstance()->playBlink();
        showLook();
    };
    tweenTo(sceneItem->gfx, 0.7).delay(0.15).alpha(0).ease(Ease::ExpoIn).onComplete({sceneItem.get(), onFaded});
}

void GuessItem::showFoundLook() {
    if (!img) {
        // No img means a text tile. The alpha is stored because blink returns to it between its
        // dark steps.
        foundAlpha_ = 0.8;
    } else if (mode == Root::GAME_MODE_SILHOUETTE) {
        img->setColor(0xFFFFFF);
        foundAlpha_ = 0.5;
    } else {
        img->setColor(0x000000);
        foundAlpha_ = 0.2;
    }
    look_->setAlpha(foundAlpha_);
    tweenTo(background_, 0.6).scale(0.01).ease(Ease::BackIn);
    blinking_.start(blinkSeconds, blinkSteps, {this, &GuessItem::blink});
}

void GuessItem::blink() {
    const int step = blinking_.currentCount();
    // Steps 1 and 3 hide the look and step 2 shows it. The last step leaves it hidden.
    look_->setAlpha(step % 2 == 0 ? foundAlpha_ : 0);
    // The steps take 0.15 seconds in all, so a tile with this callback goes before the 0.6 seconds
    // of its card's shrinking are over. Without the callback the tile stays in place.
    if (step == blinkSteps && onGuessAnimFinished) {
        removeFromParent(true);
        onGuessAnimFinished();
    }
}

} // namespace game::ui::panel
