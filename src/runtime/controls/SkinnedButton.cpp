/*
 * Assembles a button from skins, an icon and a text field, then lays out the label and icon by the
 * measured text. `arrange` runs at construction and after each label change, while `showState`
 * only swaps the skins.
 */
#include "runtime/controls/SkinnedButton.hpp"

#include "runtime/text/TextField.hpp"

namespace runtime::controls {

SkinnedButton::SkinnedButton(Look look, std::string label) : look_(std::move(look)) {
    for (display::Image* skin : {look_.defaultSkin.get(), look_.downSkin.get()}) {
        if (skin)
            skin->setSize(look_.width, look_.height);
        addChild(skin);
    }
    addChild(look_.icon);

    label_ = add<text::TextField>(look_.width, look_.height - 2 * look_.paddingVertical, std::move(label),
                                  look_.labelStyle.format);
    label_->setAlign(look_.hAlign, text::VAlign::Centre);
    label_->setHtml(true);
    label_->setStyleSheet(look_.labelStyle.styles);
    label_->setWordWrap(false);
    label_->setAutoScale(true);
    label_->setWrapBelow(look_.wrapLabelBelow);
    // Keeps the label itself from becoming the target of a touch.
    label_->setTouchable(false);

    arrange();
    showState();
}

const std::string& SkinnedButton::label() const {
    return label_->text();
}

void SkinnedButton::setLabel(std::string label) {
    label_->setText(std::move(label));
    // New words have new bounds, and an icon in the row has to follow them.
    arrange();
}

void SkinnedButton::showState() {
    if (!look_.downSkin)
        return;
    look_.downSkin->setVisible(pressed());
    if (look_.defaultSkin)
        look_.defaultSkin->setVisible(!pressed());
}

void SkinnedButton::arrange() {
    display::Node* icon = look_.icon;
    const bool iconInRow = icon && look_.iconPosition != IconPosition::Manual;
    const bool iconFirst = look_.iconPosition == IconPosition::Left;
    const double iconWidth = iconInRow ? icon->width() : 0;

    // With a width of 200, paddings of 10, an icon 30 wide and no offset, the label gets 150.
    label_->setWidth(look_.width - look_.paddingLeft - look_.paddingRight - iconWidth - look_.labelOffset.x);
    const double labelX = look_.paddingLeft + (iconFirst ? iconWidth : 0);
    label_->setPosition(core::Point{labelX, look_.paddingVertical} + look_.labelOffset);

    if (iconInRow) {
        // Measured only after the width is set, since alignment and shrinking depend on it.
        const core::Rect words = label_->textBounds().inflated(text::gutter, 0);
        // The icon sits against the words, not the field's edge. With an icon of 30 on the left,
        // `labelX` 40 and words starting at 25, it is placed at 35 and ends at 65, where the words
        // begin.
        const double x = labelX + (iconFirst ? words.x - iconWidth : words.right());
        icon->setPosition(core::Point{x, (look_.height - icon->height()) / 2} + look_.iconOffset);
    } else if (icon) {
        icon->setPosition(look_.iconOffset);
    }
}

} // namespace runtime::controls
