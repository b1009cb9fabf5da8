/*
 * Keeps a text with its settings and derives from them first a layout and then a mesh, both
 * cached. A change to the text or its look drops the two through `invalidate`, while a new border
 * leaves them alone; the next measurement or drawing makes what it needs again. `styledText` is
 * the step before the layout, where HTML is parsed.
 */
#include "runtime/text/TextField.hpp"

#include "runtime/render/Painter.hpp"
#include "runtime/text/GlyphMesh.hpp"
#include "runtime/text/Html.hpp"
#include "runtime/text/Utf8.hpp"

namespace runtime::text {

TextField::TextField(double width, double height, std::string text, TextFormat format, AutoSize autoSize)
    : text_(std::move(text)), format_(std::move(format)), box_{width, height, autoSize} {}

// Defined here because `GlyphMesh` is incomplete in the header, and `unique_ptr` needs the whole
// type to delete it.
TextField::~TextField() = default;

void TextField::setColor(std::uint32_t color) {
    change(format_.color, color);
}

void TextField::setAlign(HAlign hAlign, VAlign vAlign) {
    change(format_.hAlign, hAlign);
    change(format_.vAlign, vAlign);
}

void TextField::setGlow(std::optional<Glow> glow) {
    // `Glow` has no equality operator, so `change` cannot compare it, and setting an equal glow
    // drops the caches too.
    glow_ = glow;
    invalidate();
}

void TextField::setBorder(bool border, std::optional<std::uint32_t> color) {
    border_ = border;
    borderColor_ = color;
    requestRedraw();
}

const Layout& TextField::layout() const {
    if (!layout_)
        layout_ = layOut(styledText(), box_);
    return *layout_;
}

void TextField::setWidth(double width) {
    // The width is meant as it appears after scaling: 100 at a scale of -2 makes a box 50 wide. A
    // scale of 0 is left out of the division.
    change(box_.width, scaleX() == 0 ? width : width / std::abs(scaleX()));
}

void TextField::setHeight(double height) {
    change(box_.height, scaleY() == 0 ? height : height / std::abs(scaleY()));
}

core::Rect TextField::localBounds() const {
    if (box_.autoSize == AutoSize::None)
        return {0, 0, box_.width, box_.height};
    return {0, 0, layout().width, layout().height};
}

std::optional<std::string> TextField::shownText() const {
    return html_ ? encodeUtf8(styledText().characters()) : text_;
}

void TextField::render(render::Painter& painter) {
    const core::Rect bounds = paintedBounds();
    if (!painter.projection.boundsOf(bounds).intersects(painter.state().clip.rect()))
        return;
    if (border_)
        renderBorder(painter);
    if (!mesh_)
        mesh_ = std::make_unique<GlyphMesh>();
    mesh_->draw(painter, layout(), glow_);
}

core::Rect TextField::paintedBounds() const {
    // Flourishes and slanted letters reach beyond their lines.
    constexpr double overhang = 0.3;
    // A text without lines counts as one, which avoids a division by zero.
    const double lineHeight = textBounds().height / std::max(layout().lineCount, 1);
    const double margin = overhang * lineHeight + (glow_ ? glow_->blur / 2 : 0) + 1;
    const core::Rect letters = textBounds().inflated(margin, margin);
    return border_ ? letters.united(localBounds()) : letters;
}

void TextField::renderBorder(render::Painter& painter) const {
    using Edges = render::Texture::Edges;
    const auto colors = render::Painter::allOver(0xFF000000 | borderColor_.value_or(format_.color));
    const float right = localBounds().width, bottom = localBounds().height;
    // The upright sides leave out the corners, which the first two already cover.
    for (const Edges& side : {Edges{0, 0, right, 1}, Edges{0, bottom - 1, right, bottom}, Edges{0, 1, 1, bottom - 1},
                              Edges{right - 1, 1, right, bottom - 1}})
        painter.drawQuad(side, colors);
}

void TextField::invalidate() {
    layout_.reset();
    mesh_.reset();
    boundsChanged();
}

StyledText TextField::styledText() const {
    if (!html_)
        return {text_, format_};
    return styles_ ? parseHtml(text_, format_, *styles_) : parseHtml(text_, format_);
}

} // namespace runtime::text
