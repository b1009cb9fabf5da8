#pragma once

#include "art/scenes/core/Image.hpp"
#include "art/scenes/stage/Mood.hpp"

namespace art::scenes {

/// Turns linear light into display colours.
struct Grade {
    float exposure = 1;
    float saturation = 1;
    Vec3 shadowTint;

    /// The grade that brings a picture to the mood's brightness, times `brightness`.
    static Grade forPicture(const Image& light, const Mood& mood, float brightness);

    /// The display colour at a scene pixel; the corners are darker.
    Vec3 apply(Vec3 light, float x, float y) const;
};

/// Lets the brightest parts bleed into their surroundings.
void addBloom(Image& light, float exposure);

/// Repaints a picture in flat dabs of about `radius` pixels, and keeps its edges crisp.
Image dabbed(const Image& image, float radius);

/// Adds crispness to fine detail and contrast to broad forms.
void sharpen(Image& image);

} // namespace art::scenes
