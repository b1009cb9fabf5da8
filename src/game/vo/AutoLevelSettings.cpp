/*
 * Expands a compact text table into the campaign's two lists, one of difficulties and one of play
 * modes. `initialise` turns each pair of letters into two places, and `addLevel` checks both
 * before it appends to either list, so that the same index means the same level in both. The lists
 * outlast the call, and a later call only passes their length on again.
 */
#include "game/vo/AutoLevelSettings.hpp"

#include "game/Root.hpp"
#include "game/vo/LevelVO.hpp"

#include <fmt/core.h>

#include <stdexcept>

namespace game::vo {
namespace {

/// Easy, normal, hard.
constexpr std::string_view difficultyLetters = "ENH";
/// Normal, text, silhouette, random, bonus.
constexpr std::string_view modeLetters = "ntsrb";

// Two letters and a space. The space that ends each row counts too: without it, all the rows below
// would be read one character off.
constexpr std::size_t entryWidth = 3;
constexpr std::string_view campaign = // a difficulty letter and a mode letter for each level
    "En En En Eb En Nn En Nn En En Nn Eb Hn En Hn En Nn Hn En Es "  // 0-19
    "Eb Hn Et En Nn Er Nn Er En Eb Hn Nn Er Nn Es Hn Et Eb Nn Nn "  // 20-39
    "En Nr Er Hn Eb En Nr Nn Hn Nr En Eb Er Hn Nt Nn Er En Nr En "  // 40-59
    "Ns Eb Nt Nn Hn Er Hn Nr Eb Hn Es Et Er Nn Eb Hr Nn Er En Hn "  // 60-79
    "Eb Nr Hn Nr En Et Er Es Nn Hn Hr Eb Nr Hs Nr Hn Eb Nr Nt Hr "  // 80-99
    "En Ns Er Hn Nt Nn Eb Hr Nr En Ns Er Nt Hn Hr Er Eb Nr Nt Hn "  // 100-119
    "Es Nt Er Nn Eb Hr Nn Er Nn Hr Et Nr Eb Nr Ht Hr Er Hs Nn Hs "  // 120-139
    "Hr Eb Nr Hs Nr Hn En Nr Nt Hr Ns Eb Er Hn Nt Nn Er Et Nr En "  // 140-159
    "Ns Eb Nt Nr Hn Er Hn Nr Hn Eb Es Ht Er Nn Er Hr Nn Hr Er Hn "  // 160-179
    "Eb Nr Hn Nr Et Ht Hr Es Nt Hn Hr Eb Nr Hs Nr Hn Ht Nr Nt Hr "; // 180-199

} // namespace

void AutoLevelSettings::initialise() {
    // The first entry, "En", gives places 0 and 0; the fourth, "Eb", gives 0 and 4. A letter that
    // is not in its list gives `npos`, which the cast turns into -1 for `addLevel` to reject.
    if (modes.empty())
        for (std::size_t entry = 0; entry < campaign.size(); entry += entryWidth)
            addLevel(static_cast<int>(difficultyLetters.find(campaign[entry])),
                     static_cast<int>(modeLetters.find(campaign[entry + 1])));
    // Set on every call, even when the lists exist already. `Root::inst` must be there by then.
    Root::inst->numAutoLevels = static_cast<int>(modes.size());
}

void AutoLevelSettings::addLevel(int difficultyCode, int modeCode) {
    // Counts from 1 for the messages, while the notes beside the table count from 0.
    const std::size_t number = modes.size() + 1;
    if (difficultyCode < 0 || difficultyCode >= std::ssize(LevelVO::difficulties))
        throw std::invalid_argument(fmt::format("Invalid difficulty value {} on level {}", difficultyCode, number));
    if (modeCode < 0 || modeCode >= std::ssize(LevelVO::playModes))
        throw std::invalid_argument(fmt::format("Invalid mode value {} on level {}", modeCode, number));
    difficulties.emplace_back(LevelVO::difficulties[difficultyCode]);
    modes.emplace_back(LevelVO::playModes[modeCode]);
}

} // namespace game::vo
