#pragma once

#include "runtime/text/StyleSheet.hpp"

#include <memory>

namespace runtime::controls {

/// How a control shows its HTML label.
struct LabelStyle {
    text::TextFormat format;
    /// May be null.
    std::shared_ptr<const text::StyleSheet> styles;

    /// For the controls that are made from now on without a style of their own.
    static void setDefault(LabelStyle style);
    static const LabelStyle& getDefault();
};

} // namespace runtime::controls
