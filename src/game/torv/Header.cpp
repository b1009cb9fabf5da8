/*
 * Draws the bar with the avatar, charms, gems, bank and player name, and plays the charm rewards
 * into the bank. While it builds its parts it collects a tour step for most of them, which
 * `playTutorial` hands to the tour. The rewards run one at a time: `showNextReward` animates a
 * charm, books its coins in the session's total and calls itself again until none is left, then
 * reports back. Other code may run the bank's counter, so a count there should have ended before
 * the rewards start.
 */
#include "game/torv/Header.hpp"

#include "game/Engine.hpp"
#include "game/Root.hpp"
#include "game/ScreenFit.hpp"
#include "game/torv/AssetURLLoader.hpp"
#include "game/torv/HeaderTour.hpp"
#include "game/torv/Look.hpp"
#include "game/torv/TorvHeaderTextField.hpp"
#include "game/torv/TorvWrapper.hpp"
#include "game/utils/log.hpp"
#include "runtime/motion/Tween.hpp"
#include "runtime/text/Canvas.hpp"
#include "runtime/text/Face.hpp"
#include "runtime/text/Fonts.hpp"

namespace game::torv {
namespace {

using utils::DrawUtils;

constexpr int slotCount = 4;
constexpr double blinkSeconds = 0.5;
constexpr int blinkPasses = 9;

} // namespace

// The box takes 85 percent of the height and the gap half of the rest, in whole units: a height of
// 100 gives a box of 85 and a gap of 7.
Header::Header(double width, double height)
    : torv(*Root::inst->torv), wid(width), hei(height), box_(std::trunc(0.85 * hei)),
      gap_(std::trunc((hei - box_) / 2)), line_(std::trunc(2 * Engine::SCALE)) {
    addBackground();
    addAvatar();
    // The gems need the strip that `addCharms` returns, to stand beside it and share its caption
    // height.
    addGems(addCharms());
    addBank();
    addPlayerName();
    on(Event::removedFromStage, {this, &Header::clean});
}

void Header::addBackground() {
    DrawUtils::drawLine(this, 0, 0, wid, hei, 0x08327C);
    DrawUtils::drawLine(this, 0, hei / 2, wid, hei / 2, 0x102052);

    Canvas canvas(static_cast<int>(wid), static_cast<int>(hei));
    const double ellipseHeight = 3.5 * hei;
    // Most of the ellipse lies outside the canvas: at a height of 100 it runs from -210 to 140, so
    // only a slice with gently curved sides darkens the bar.
    canvas.fillEllipse({(0.42 - 0.7 / 2) * wid, -0.6 * ellipseHeight, 0.7 * wid, ellipseHeight}, {0x000000, 0.3});
    add<Image>(make<Texture>(canvas.bitmap()))->setBlendMode(BlendMode::Multiply);

    DrawUtils::drawLine(this, 0, hei - line_, wid, line_, 0x33206B);
    DrawUtils::drawLine(this, 0, hei, wid, 10 * Engine::SCALE, 0x000000)->setAlpha(0.35);
}

void Header::addAvatar() {
    const auto square = DrawUtils::drawLine(this, gap_, gap_, box_, box_, 0x14437F);
    square->setAlpha(0.4);
    add<AssetURLLoader>(torv.player().avatarURL, box_, box_, false)->setPosition(gap_, gap_);
    addTourStep(square, "This is your avatar. You can further customise it in the Glimmora app or website.");
}

Rect Header::addCharms() {
    const double slotHeight = std::trunc(0.65 * hei);
    const double left = 4 * gap_ + box_;
    double x = left;
    for (int index = 0; index < slotCount; ++index) {
        Charm* slot = usedCharms.emplace_back(add<Charm>(slotHeight));
        slot->setPosition(x, gap_);
        x += slot->width() + 2 * line_;
    }
    refreshCharmsInfo();

    // After the loop `x` stands one spacing beyond the last slot, and the width takes that off
    // again.
    const Rect strip{left, gap_ + slotHeight + 2 * line_, x - 2 * line_ - left, hei - (gap_ + slotHeight + 6 * line_)};
    charmsLabel_ = addCaption(strip, "YOUR ACTIVE CHARMS");
    addTourStep(charmsLabel_, "These are your charms \nThey boost the amount of coins you're awarded");
    return strip;
}

void Header::addGems(const Rect& charmStrip) {
    const auto gem = look::addPicture(this, "gem");
    gem->scaleToHeight(0.4 * hei);
    gem->setPosition(charmStrip.right() + 3 * gap_, 0.26 * hei);
    addTourStep(
        addCaption({gem->x(), charmStrip.y, gem->width(), charmStrip.height}, "GEMS"),
        "Number of gems you own. \nGems can be used to purchase avatar accessories, unlock new Glimmora game levels");

    TextFormat format = look::inColor(look::body(16), 0x60E45A);
    format.hAlign = HAlign::Right;
    look::addText(this, {gem->x() + gap_, -line_, gem->width(), 1.6 * format.size},
                  std::to_string(torv.player().numGems), format)
        ->setWordWrap(false);
}

void Header::addBank() {
    const auto coin = look::addPicture(this, "torv_coin");
    coin->scaleToHeight(0.42 * hei);
    coin->setPosition(wid - gap_ - coin->width(), std::trunc(0.54 * hei));

    const double width = 110 * Engine::SCALE;
    bank_ = add<TorvHeaderTextField>(width, look::amount(torv.player().coins), 21 * Engine::SCALE, HAlign::Right, true);
    bank_->setName("bank");
    bank_->setPosition(wid - (width + coin->width() + 2 * gap_), 0.52 * hei);
    // Does not start by itself; the screens run it through `setFromTo`.
    coinCounter = make<Counter>(bank_.get(), 25, false);
    addTourStep(bank_,
                "This is how much you have in your Glimmora bank. Install the Glimmora app, or visit Glimmora on "
                "the web to make a full use of your winnings.");
}

void Header::addPlayerName() {
    // The box starts empty and grows around the name, whose measured width then sets it against
    // the right edge.
    const auto name = look::addText(this, {}, torv.loggedIn() ? torv.player().username : "Guest3489",
                                    look::inColor(look::body(15), 0xDEDEDF), AutoSize::BothDirections);
    name->setPosition(wid - gap_ - name->width(), 0.1 * hei);
}

TextField* Header::addCaption(const Rect& strip, const std::string& text) {
    // The letters reach below the strip.
    addChild(DrawUtils::createQuadFromRect({strip.x, strip.y, strip.width, 1.4 * strip.height}, 0x1A56A3));
    const TextFormat designed = look::inColor(look::lightBody(12), 0xFFFFFF);
    TextFormat format = ScreenFit::legible(designed);
    format.vAlign = VAlign::Centre;
    // A caption that must be larger to be read gets a box high enough for its line, around the same middle.
    const double designedHeight = strip.height + 3.5 * line_;
    const Face& face = Fonts::current().face(format);
    // Only an enlarged font asks for more height. At a size of 24 with ascent and descent adding
    // up to 1.2, the line needs 28.8 and a gutter on either side.
    const double height = format.size > designed.size
                              ? std::max(designedHeight, format.size * (face.ascent() + face.descent()) + 2 * gutter)
                              : designedHeight;
    // Half of the added height goes above: a box of 30 in place of 20 starts 5 higher.
    const double top = strip.y - line_ - 2 - (height - designedHeight) / 2;
    const auto caption = look::addText(this, {strip.x, top, strip.width, height}, text, format);
    caption->setWordWrap(false);
    caption->setAutoScale(true);
    return caption;
}

void Header::addTourStep(const Node* subject, const char* text) {
    // The bounds are read now, so the subject must already have its place. The step points just
    // below the bar, under the subject's middle: at a height of 80, to y = 88.
    tutorialSteps.push_back({text, {subject->bounds().centre().x, std::trunc(1.1 * hei)}});
}

void Header::playTutorial(Callback<> onFinished) {
    add<HeaderTour>(wid, hei, tutorialSteps, std::move(onFinished));
}

void Header::setTotalCoins(double coins) {
    bank_->setText(look::amount(coins));
}

void Header::refreshCharmsInfo() {
    // Built afresh from the active charms, in list order and for no more than there are slots.
    // `slotFor` looks up the slot of a rewarded charm here.
    charms.clear();
    auto slot = usedCharms.begin();
    for (const auto& charm : torv.charmList)
        if (charm->active() && slot != usedCharms.end()) {
            (*slot)->renderCharmVO(charm);
            charms[charm->uid] = *slot++;
        }
}

void Header::showCharmsBonus(TextField* valueText, Callback<> onFinished) {
    // With nothing to show the callback still runs, because the caller's next step depends on it.
    if (!torv.rewardCharms || torv.rewardCharms->empty())
        return onFinished();
    bonusText_ = valueText;
    onBonusShown_ = std::move(onFinished);
    unsigned sum = 0;
    // Works on copies, as the session's list is dropped once all have been shown.
    for (const auto& reward : *torv.rewardCharms)
        sum += rewards_.emplace_back(*reward).reward;
    log(fmt::format("Header | total rewards: {}", sum));

    charmsLabel_->setText("CHARMS BONUS!");
    charmsLabel_->setColor(0xAEF3FF);
    showNextReward();
}

void Header::showNextReward() {
    if (currentRewardCharmIDX == rewards_.size()) {
        // Dropped before reporting back, so that the same rewards are not paid again by a later
        // call.
        torv.rewardCharms.reset();
        return onBonusShown_();
    }
    // The index moves on before the animation starts, so the call from `book` finds the next
    // reward. The copy is kept by the callback, which may run much later.
    const vo::RewardCharmVO reward = rewards_[currentRewardCharmIDX++];
    // `paid` is the part of this one reward shown so far. With 1200 in the bank, 30 from earlier
    // charms and 20 paid, the bank reads 1220 and the bonus 50.
    const auto show = [this](unsigned paid) {
        setTotalCoins(torv.coinTotalBeforeCharmsWon + paid);
        bonusText_->setText(look::amount(totalCharmsBonus + paid));
    };
    const auto book = [this, show, reward] {
        stopBlinking();
        // Shows the full reward before the totals grow; the other way round it would be counted
        // twice.
        show(reward.reward);
        torv.coinTotalBeforeCharmsWon += reward.reward;
        totalCharmsBonus += reward.reward;
        showNextReward();
    };

    // The service has paid even for a charm that it has not listed.
    Charm* slot = slotFor(reward.uid);
    // Without a slot there is nothing to animate, but the coins are booked all the same.
    if (!slot)
        return book();
    slot->charmVO->reward = reward.reward;
    slot->showDepletion(reward.usedPerc, {this, show}, {this, book});
    // Nine passes would leave the label transparent. `stopBlinking` makes it visible again when
    // the reward is booked.
    tweenTo(charmsLabel_, blinkSeconds).alpha(0).ease(Ease::SineOut).yoyo(blinkPasses - 1);
}

Charm* Header::slotFor(unsigned uid) {
    // A carried charm may have taken the last slot from the one that is worn there.
    if (const auto worn = charms.find(uid); worn != charms.end() && worn->second->uid() == uid)
        return worn->second;
    log(fmt::format("XXX NON EQUIPED CARRIED CHARM was used for reward! Rank: {}", uid));
    const auto owned = torv.charmsById.find(uid);
    if (owned == torv.charmsById.end()) {
        log(fmt::format("XXX NON EXISTING CHARM was used for reward! Rank: {}", uid));
        return nullptr;
    }
    // Takes over the last slot, whatever it shows. The map is left alone, so its entry for that
    // slot can be out of date, and the look-up above compares the uid as well.
    usedCharms.back()->renderCharmVO(owned->second, true);
    return usedCharms.back();
}

void Header::stopBlinking() {
    // The tween has to go first, or it would write over the alpha set next.
    stopTweensOf(charmsLabel_);
    charmsLabel_->setAlpha(1);
}

// Runs when the header leaves the stage and stops all that still moves: the slots, the blinking
// label and the bank's count.
void Header::clean() {
    for (Charm* slot : usedCharms)
        slot->clean();
    stopBlinking();
    coinCounter->clean();
}

} // namespace game::torv
