#pragma once

#include "art/picture/Picture.hpp"

#include <string_view>

/// The pictures that are files of their own.
namespace art::interface {

// Papers.cpp
picture::Picture paper();
picture::Picture wallpaper();
picture::Picture cardFront();
picture::Picture cardBack();

// Marks.cpp
picture::Picture logo();
picture::Picture promotionSplash();
picture::Picture padlock();
picture::Picture glowParticle();
picture::Picture glintParticle();
picture::Picture starParticle();

// Wheel.cpp
picture::Picture prizeWheel();
picture::Picture wheelPeg();

// PartnerPrizes.cpp
picture::Picture partnerPortrait(std::string_view cutoutName);
picture::Picture partnerCharm(std::string_view cutoutName);

} // namespace art::interface
