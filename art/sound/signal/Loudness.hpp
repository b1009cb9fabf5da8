#pragma once

#include "art/sound/signal/Clip.hpp"

/// Loudness is measured as the ear weighs it, in decibels below full scale; the figures come close to LUFS.
namespace art::sound {

/// The loudness of the loudest fifth of a second, by which a short sound is judged.
double peakLoudness(const Clip& clip);

/// The mean loudness while it is sounding, by which music and speech are judged.
double meanLoudness(const Clip& clip);

/// Amplifies a clip by so many decibels, or by less if its peak would come too close to full scale.
void raise(Clip& clip, double decibels);

} // namespace art::sound
