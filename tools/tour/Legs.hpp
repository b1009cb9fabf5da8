#pragma once

#include "tools/tour/Tour.hpp"

/// Each leg starts the game, and walks through some of its screens.
namespace tools::tour {

void welcome(Tour& tour);
void shop(Tour& tour);
void wheel(Tour& tour);
void gallery(Tour& tour);
void wallpapers(Tour& tour);
void oneSet(Tour& tour);
void noCoins(Tour& tour);

void freePlay(Tour& tour);
void modes(Tour& tour);
void campaign(Tour& tour);
void veteran(Tour& tour);
void matchThree(Tour& tour);
void pairs(Tour& tour);

void partnerAccount(Tour& tour);
void partnerBets(Tour& tour);

} // namespace tools::tour
