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

/// Blurs the rows and writes them as columns, so that doing it twice blurs both ways. The box's inner weights are
/// all the same, so a running sum of the pixels under them does, whatever the width of the blur.
std::vector<float> blurAndTranspose(const std::vector<float>& values, std::size_t width, std::size_t height,
                                    const std::vector<float>& kernel) {
    const std::size_t size = kernel.size();
    const std::size_t wide = width + size - 1;
    std::vector<float> result(wide * height);
    const auto at = [&](const float* row, std::size_t x) { return x < width ? row[x] : 0.0f; };
    for (std::size_t y = 0; y < height; ++y) {
        const float* row = values.data() + y * width;
        double inner = 0; // of the pixels under the weights between the two ends
        for (std::size_t x = 0; x < wide; ++x) {
            double sum = kernel.front() * at(row, x);
            if (size > 1) {
                sum += kernel.back() * at(row, x - (size - 1)) + kernel[1] * inner;
                inner += at(row, x);
                if (x >= size - 2)
                    inner -= at(row, x - (size - 2));
            }
            result[x * height + y] = static_cast<float>(sum);
        }
    }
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
