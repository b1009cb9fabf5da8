#include "runtime/text/Coverage.hpp"

#include <algorithm>
#include <cmath>

namespace runtime::text {

namespace {

/// A box of any width, whose two end pixels count in part.
std::vector<float> boxKernel(double width) {
    const int reach = static_cast<int>(std::ceil((width - 1) / 2));
    std::vector<float> kernel(2 * reach + 1, static_cast<float>(1 / width));
    if (reach > 0)
        kernel.front() = kernel.back() = static_cast<float>(((width - 1) / 2 - (reach - 1)) / width);
    return kernel;
}

/// Blurs the rows and writes them as columns, so that doing it twice blurs both ways.
std::vector<float> blurAndTranspose(const std::vector<float>& values, std::size_t width, std::size_t height,
                                    const std::vector<float>& kernel) {
    std::vector<float> result((width + kernel.size() - 1) * height);
    for (std::size_t y = 0; y < height; ++y)
        for (std::size_t x = 0; x < width; ++x)
            if (const float value = values[y * width + x]; value > 0)
                for (std::size_t k = 0; k < kernel.size(); ++k)
                    result[(x + k) * height + y] += value * kernel[k];
    return result;
}

} // namespace

Coverage Coverage::blurred(double blur, double strength) const {
    if (values.empty())
        return {};
    const std::vector<float> kernel = boxKernel(std::max(blur, 1.0));
    const int reach = static_cast<int>(kernel.size() / 2);
    Coverage result{left - reach, top - reach, width + 2 * reach, height + 2 * reach};

    const auto rowsBlurred = blurAndTranspose({values.begin(), values.end()}, width, height, kernel);
    for (const float value : blurAndTranspose(rowsBlurred, height, result.width, kernel))
        result.values.push_back(static_cast<std::uint8_t>(std::clamp(value * strength + 0.5, 0.0, 255.0)));
    return result;
}

} // namespace runtime::text
