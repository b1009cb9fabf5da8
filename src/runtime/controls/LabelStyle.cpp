/*
 * Holds one default style for the whole program; replacing it also changes what earlier
 * `getDefault` references show.
 */
#include "runtime/controls/LabelStyle.hpp"

namespace runtime::controls {

namespace {

LabelStyle defaultStyle;

} // namespace

void LabelStyle::setDefault(LabelStyle style) {
    defaultStyle = std::move(style);
}

const LabelStyle& LabelStyle::getDefault() {
    return defaultStyle;
}

} // namespace runtime::controls
