#pragma once

#include "runtime/display/Sprite.hpp"

namespace runtime::text {
class TextField;
}

namespace extensions::ads {

/// Stands in for a rewarded video: a card over the whole screen that counts down and then leaves by itself.
class VideoCard : public runtime::display::Sprite {
public:
    static constexpr int lengthInSeconds = 3;

    /// `onEnded` is told whether the card was watched to the end.
    explicit VideoCard(runtime::core::Callback<bool> onEnded);

private:
    runtime::text::TextField* addLine(const std::string& text, double y, double size, runtime::display::Color color);
    void addCloseButton();
    void countDown(int secondsLeft);
    void end(bool watched);

    runtime::core::Callback<bool> onEnded_;
    runtime::core::Point centre_;
    double unit_;
    runtime::text::TextField* countdown_;
};

} // namespace extensions::ads
