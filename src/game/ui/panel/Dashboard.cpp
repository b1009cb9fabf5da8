/*
 * Draws the panel's ground and lays out its captions and values from the measures in PanelLayout.
 * The constructor paints the ground first, then the optional bar, then the fields, so that each
 * lies over the one before. Afterwards only the score and the hints are rewritten, through the
 * fields kept for them.
 */
#include "game/ui/panel/Dashboard.hpp"

#include "game/Config.hpp"
#include "game/Engine.hpp"
#include "game/Root.hpp"
#include "game/utils/DrawUtils.hpp"

namespace game::ui::panel {
namespace {

using utils::DrawUtils;

/// Where the fields begin, as shares of the width.
constexpr double scoreColumn = 0.02;
// Also the end of the score field: each column bounds the one before it.
constexpr double hintsColumn = 0.2;
constexpr double levelColumn = 0.37;
constexpr int topEdgeHei = 4;

} // namespace

Dashboard::Dashboard(const PanelLayout& layout, bool useProgressBar, bool showHintCounter, const std::string& levelText)
    : layout_(layout) {
    setTouchable(false);
    drawGround(useProgressBar);
    if (useProgressBar)
        addProgressBar();

    score_ = addField("SCORE", scoreColumn, hintsColumn, "0");
    if (showHintCounter)
        hints_ = addField("HINTS", hintsColumn, levelColumn, "0");
    // Without a hint counter the level moves into the hints' column and gets the room of both. Its
    // field is not kept, since the text stays as it is.
    addField("LEVEL", showHintCounter ? levelColumn : hintsColumn, PanelLayout::hintButtonColumn, levelText);
}

void Dashboard::showScore(int score) {
    score_->setText(std::to_string(score));
}

void Dashboard::showHints(int hintsLeft) {
    // There is no field when the counter is hidden, and the call then does nothing.
    if (hints_)
        hints_->setText(std::to_string(hintsLeft));
}

void Dashboard::drawGround(bool useProgressBar) {
    const auto drawPaper = [this](int top, int bottom, Color tint) {
        DrawUtils::drawTintedTexturedBackground(this, Root::PAPER_TEX, tint, 0, top, layout_.wid, bottom - top);
    };
    // Starts below the top edge, whose 4 units are a line of 3 and a darker one of 1.
    drawPaper(layout_.top + topEdgeHei, layout_.stripBottom, 0x6C6C6C);
    drawPaper(layout_.lowerTop, layout_.bottom, 0x2D2D2D);

    drawLine(layout_.top, topEdgeHei - 1, 0x676767);
    drawLine(layout_.top + topEdgeHei - 1, 1, 0x3A3A3A);
    if (!useProgressBar)
        drawLine(layout_.progBarY, 2, 0x676767);
    drawLine(layout_.lowerTop - 1, 1, useProgressBar ? 0x353535 : 0x000000);

    // Drawn last, over the whole height, so that the theme's colour tints the papers and the lines
    // alike.
    DrawUtils::drawLine(this, 0, layout_.top, layout_.wid, layout_.bottom - layout_.top, Config::inst->theme_color)
        ->setBlendMode(BlendMode::Multiply);
}

void Dashboard::drawLine(int y, int hei, Color color) {
    DrawUtils::drawLine(this, 0, y, layout_.wid, hei, color);
}

void Dashboard::addProgressBar() {
    drawLine(layout_.stripBottom, 1, 0x131A22);
    progressBar = add<ProgressBar>(layout_.wid, layout_.progBarHei, false, false, false,
                                   Config::inst->theme_color_darkest, 1, 0xEEEEEE);
    progressBar->setY(layout_.progBarY);
    // Countdown later clears these alarms when it stops or enters the bonus round.
    progressBar->useAlarms();
}

Ref<ShadowTextField> Dashboard::addField(const std::string& caption, double from, double to, const std::string& value) {
    const int x = layout_.across(from);
    DrawUtils::createTextLabelwShadow(this, x, layout_.captionY, caption, layout_.captionSize, Engine::SCALE);
    // The value starts half an offset left of its caption and ends about two offsets short of the
    // next column.
    auto field = make<ShadowTextField>(this, layout_.across(to) - x - 3 * layout_.offset / 2, x - layout_.offset / 2,
                                       layout_.valueY, value, layout_.valueSize);
    // A long value shrinks rather than run into its neighbour.
    for (TextField* text : {field->txt, field->txtShadow}) {
        text->setWordWrap(false);
        text->setHeight(std::ceil(text->textBounds().height + 2 * gutter));
        // Centring works within the height just set, which is that of the text at full size. A
        // value that autoscale shrinks therefore stays in the middle of its line.
        text->setAlign(HAlign::Left, VAlign::Centre);
        text->setAutoScale(true);
    }
    return field;
}

} // namespace game::ui::panel
