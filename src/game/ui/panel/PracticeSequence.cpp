/*
 * Steps through the items of a practice round, dealing each in all its looks and repeating a hint
 * until the next step. The items are a span, so their owner must keep them alive as long as the
 * sequence.
 */
#include "game/ui/panel/PracticeSequence.hpp"

#include "runtime/motion/Timers.hpp"

namespace game::ui::panel {

PracticeSequence::PracticeSequence(TileStrip* strip, TileStrip::Items items, double hintInterval, Callback<> onShowHint,
                                   Callback<> onShowGoodJob)
    : strip_(strip), items_(items), hintInterval_(hintInterval), onShowHint_(std::move(onShowHint)),
      onShowGoodJob_(std::move(onShowGoodJob)) {}

void PracticeSequence::renderGuessItems() {
    stopHints();
    // The index already points past the current item, so the search starts at the next one.
    while (currentItemIDX < items_.size() && items_[currentItemIDX]->missingTexture())
        ++currentItemIDX;
    if (currentItemIDX == items_.size()) {
        currentSceneItem = nullptr;
        strip_->clear();
        return onShowGoodJob_();
    }
    currentSceneItem = items_[currentItemIDX++];
    strip_->dealLooks(currentSceneItem);
    awaitHint();
}

void PracticeSequence::resumeHints() {
    // A timer still running means hints were not stopped, and an extra one would come too early.
    if (currentSceneItem && !hintTimer_.active())
        showHint();
}

void PracticeSequence::showHint() {
    onShowHint_();
    awaitHint();
}

void PracticeSequence::awaitHint() {
    hintTimer_ = startTimeout(hintInterval_, {this, &PracticeSequence::showHint});
}

} // namespace game::ui::panel
