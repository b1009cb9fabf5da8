#pragma once

#include "runtime/core/Geometry.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace game::utils {

class NumberUtils {
public:
    /// With the device's digit grouping, as in 1,234,567.
    static std::string formatNuToString(double nu, int decPlaces = 0);

    /// `min` wins where the bounds cross.
    static double clamp(double val, double min, double max);
    /// Cut towards zero and wrapped modulo 2^32; 0 for what is not finite.
    static std::int32_t toInt32(double number);
    static bool isEven(double nu) { return toInt32(nu) % 2 == 0; }

    /// To a multiple of the interval; `round` takes halves upwards.
    static double round(double nNumber, double nRoundToInterval = 1);
    static double floor(double nNumber, double nRoundToInterval = 1);
    static double ceil(double nNumber, double nRoundToInterval = 1);

    static double toDegrees(double radians);
    static double getRadiansBetweenPoints(runtime::core::Point p1, runtime::core::Point p2);
    static double getDegreesBetweenPoints(runtime::core::Point p1, runtime::core::Point p2);

    /// In lower case; the whole text if it has no dot.
    static std::string getFileExtension(std::string_view url);
    static double bFromKB(double nuOfKb) { return 1024 * nuOfKb; }
    static double bFromMB(double nuOfMB) { return 1048576 * nuOfMB; }

    /// Both bounds are included.
    static int randomIntegerWithinRange(int min, int max);
    /// A multiple of the interval between the bounds, which are included and may come in either order.
    static double random(double nMinimum, double nMaximum = 0, double nRoundToInterval = 1);
    /// A number not handed out before in this run or, if persistent, in any.
    static double getUnique(bool bPersistent = false);
};

} // namespace game::utils
