#pragma once

#include "runtime/core/Bitmap.hpp"
#include "runtime/text/Layout.hpp"

#include <optional>
#include <span>

namespace runtime::text {

struct Paint {
    std::uint32_t color = 0x000000;
    double alpha = 1;
};

struct CornerRadii {
    double topLeft = 0;
    double topRight = 0;
    double bottomRight = 0;
    double bottomLeft = 0;
};

/// Draws smooth shapes and text into a bitmap that starts transparent.
class Canvas {
public:
    /// At least one pixel each way.
    Canvas(int width, int height);

    void fillRect(const core::Rect& rect, Paint paint);
    void fillRoundedRect(const core::Rect& rect, double radius, Paint paint);
    void fillRoundedRect(const core::Rect& rect, CornerRadii radii, Paint paint);
    void strokeRoundedRect(const core::Rect& rect, double radius, double thickness, Paint paint);
    void fillEllipse(const core::Rect& bounds, Paint paint);
    void fillCircle(core::Point centre, double radius, Paint paint);
    void strokeCircle(core::Point centre, double radius, double thickness, Paint paint);
    void fillPolygon(std::span<const core::Point> corners, Paint paint);
    void strokePolygon(std::span<const core::Point> corners, double thickness, Paint paint);

    /// Draws the result of `layOut` with the top left corner of its box at `position`.
    void drawText(const Layout& layout, core::Point position, const std::optional<Glow>& glow = {});
    /// Draws a plain text, wrapped and aligned in `box`.
    void drawText(std::string_view text, const TextFormat& format, const core::Rect& box,
                  const std::optional<Glow>& glow = {});

    /// Blurs what has been drawn by a box `width` pixels wide.
    void blur(double width);

    const core::Bitmap& bitmap() const { return bitmap_; }

private:
    core::Bitmap bitmap_;
};

} // namespace runtime::text
