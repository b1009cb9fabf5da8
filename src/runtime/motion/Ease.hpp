#pragma once

namespace runtime::motion {

/// The easing curves, three to a family: in, out, and in then out.
enum class Ease {
    // clang-format off
    QuadIn, QuadOut, QuadInOut,
    CubicIn, CubicOut, CubicInOut,
    QuartIn, QuartOut, QuartInOut,
    QuintIn, QuintOut, QuintInOut,
    SineIn, SineOut, SineInOut,
    ExpoIn, ExpoOut, ExpoInOut,
    BackIn, BackOut, BackInOut,
    BounceIn, BounceOut, BounceInOut,
    ElasticIn, ElasticOut, ElasticInOut,
    Linear
    // clang-format on
};

/// The share of the way that is covered when `progress` of the time has passed. Exactly 0 and 1 at the ends.
double eased(Ease ease, double progress);

} // namespace runtime::motion
