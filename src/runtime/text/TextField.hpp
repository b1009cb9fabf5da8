#pragma once

#include "runtime/display/Node.hpp"
#include "runtime/text/Layout.hpp"
#include "runtime/text/StyleSheet.hpp"

namespace runtime::text {

class GlyphMesh;

/// A text in a box. Its bounds are the box, which the text may run over but is never cut by (see `layOut`). It is laid
/// out only when it is measured or drawn, and always draws in the batch of the texts around it.
class TextField : public display::Node {
public:
    TextField(double width, double height, std::string text = {}, TextFormat format = {},
              AutoSize autoSize = AutoSize::None);
    ~TextField() override;

    /// UTF-8, with its markup if it has any.
    const std::string& text() const { return text_; }
    void setText(std::string text) { change(text_, std::move(text)); }

    const TextFormat& format() const { return format_; }
    void setFormat(TextFormat format) { change(format_, std::move(format)); }
    void setColor(std::uint32_t color);
    void setAlign(HAlign hAlign, VAlign vAlign);

    void setAutoSize(AutoSize autoSize) { change(box_.autoSize, autoSize); }
    /// On at first.
    void setWordWrap(bool wordWrap) { change(box_.wordWrap, wordWrap); }
    /// Shrinks the text until it fits the box.
    void setAutoScale(bool autoScale) { change(box_.autoScale, autoScale); }
    void setHyphenate(bool hyphenate) { change(box_.hyphenate, hyphenate); }
    /// Divides a word that a line cannot hold between two letters, before the text shrinks.
    void setBreakWords(bool breakWords) { change(box_.breakWords, breakWords); }
    /// An auto-scaled text that does not wrap wraps its lines rather than set a glyph smaller than this.
    void setWrapBelow(double size) { change(box_.wrapBelow, size); }

    /// Reads the text as HTML (see `parseHtml`).
    void setHtml(bool html) { change(html_, html); }
    void setStyleSheet(std::shared_ptr<const StyleSheet> styles) { change(styles_, std::move(styles)); }

    void setGlow(std::optional<Glow> glow);
    /// Outlines the box, one pixel wide, in the text's colour or in the given one.
    void setBorder(bool border, std::optional<std::uint32_t> color = {});

    /// Where the lines lie in the box.
    core::Rect textBounds() const { return layout().textBounds; }
    const Layout& layout() const;

    /// These resize the box and leave the scale.
    void setWidth(double width) override;
    void setHeight(double height) override;

    core::Rect localBounds() const override;
    std::optional<std::string> shownText() const override;

protected:
    void render(render::Painter& painter) override;
    core::Rect paintedBounds() const override;

private:
    template <class T>
    void change(T& property, T value) {
        if (property == value)
            return;
        property = std::move(value);
        invalidate();
    }

    void invalidate();
    void renderBorder(render::Painter& painter) const;
    StyledText styledText() const;

    std::string text_;
    TextFormat format_;
    Box box_;
    bool html_ = false;
    std::shared_ptr<const StyleSheet> styles_;
    std::optional<Glow> glow_;
    bool border_ = false;
    std::optional<std::uint32_t> borderColor_;

    mutable std::optional<Layout> layout_;
    std::unique_ptr<GlyphMesh> mesh_;
};

} // namespace runtime::text
