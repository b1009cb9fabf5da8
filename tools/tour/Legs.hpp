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

struct Leg {
    std::string_view name;
    void (*walk)(Tour&);
    bool androidOnly = false;

    /// Whether the leg is walked on that device when none is named.
    bool walkedOn(const runtime::host::Device& device) const {
        return !androidOnly || device.system == runtime::core::Capabilities::System::Android;
    }
};

inline constexpr Leg legs[] = {
    {"welcome", welcome},
    {"shop", shop},
    {"wheel", wheel},
    {"gallery", gallery},
    {"wallpapers", wallpapers, true},
    {"one-set", oneSet},
    {"no-coins", noCoins},
    {"free-play", freePlay},
    {"modes", modes},
    {"campaign", campaign},
    {"veteran", veteran},
    {"match-three", matchThree},
    {"pairs", pairs},
    {"partner-account", partnerAccount, true},
    {"partner-bets", partnerBets, true},
};

} // namespace tools::tour
