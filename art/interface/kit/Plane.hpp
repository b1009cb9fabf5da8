#pragma once

#include <algorithm>
#include <vector>

namespace art::interface {

/// One number for each pixel of a rectangle: how much of it a shape covers, its height, or a distance.
class Plane {
public:
    Plane(int width, int height) : width_(width), height_(height), values_(static_cast<std::size_t>(width) * height) {}

    float& at(int x, int y) { return values_[static_cast<std::size_t>(y) * width_ + x]; }
    /// The value of the nearest pixel that there is.
    float nearest(int x, int y) const {
        return values_[static_cast<std::size_t>(std::clamp(y, 0, height_ - 1)) * width_ + std::clamp(x, 0, width_ - 1)];
    }

    template <typename Function>
    Plane mapped(Function function) const {
        Plane result = *this;
        for (float& value : result.values_)
            value = static_cast<float>(function(value));
        return result;
    }

    Plane blurred(double sigma) const;

    /// For each pixel, how far it is to the nearest one whose value is a half or more.
    Plane distances() const;

private:
    int width_;
    int height_;
    std::vector<float> values_;
};

} // namespace art::interface
