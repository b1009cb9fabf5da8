#pragma once

#include "tools/monkey/Edition.hpp"
#include "tools/monkey/Site.hpp"

#include <sys/types.h>

#include <array>
#include <optional>

namespace tools::killer {

/// What a victim says of its stores.
struct Word {
    enum class Kind : char {
        /// This is what it found on disk.
        Loaded,
        /// It shows its first screen.
        Started,
        /// It begins to write this; the write before has returned.
        Writing,
        /// Every write has returned.
        Resting,
    };
    using Digest = std::array<char, 32>;

    Kind kind;
    /// Of everything in the stores, as the game sees them.
    Digest digest;
};

/// A process in which the monkey plays the game until it is killed.
class Victim {
public:
    Victim(const monkey::Edition& edition, const monkey::Site& site, std::uint64_t seed);
    Victim(const Victim&) = delete;
    ~Victim();

    /// Waits for it to speak. None once it has ended and all that it said has been heard.
    std::optional<Word> nextWord() const;
    /// False when it had already ended by itself.
    bool kill();

private:
    pid_t process_ = 0;
    int pipe_ = -1;
};

} // namespace tools::killer
