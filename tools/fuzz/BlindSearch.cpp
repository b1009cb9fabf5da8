/*
 * Runs a target on its samples as they are, then on random changes of them, until the number of
 * runs or the time is used up. The first input that makes it throw is saved and ends the search
 * with an exception, so the closing message appears only when nothing was found.
 */
#include "runtime/storage/Files.hpp"
#include "tools/fuzz/Mutations.hpp"
#include "tools/fuzz/Search.hpp"

#include <fmt/core.h>

#include <chrono>

namespace tools::fuzz {

void search(Target& target, const Search& limits) {
    const auto attempt = [&](const std::string& input) {
        try {
            target.run(input);
        } catch (const std::exception& error) {
            runtime::storage::writeDurably(limits.folder / "finding", input);
            throw std::runtime_error(fmt::format("{}\nThe input is in {}", error.what(), limits.folder.string()));
        }
    };
    for (const std::string& sample : target.samples)
        attempt(sample);

    monkey::Dice dice(limits.seed);
    const auto changeBytes = [&](std::string bytes) {
        const std::size_t place = dice.below(bytes.size() + 1);
        const std::size_t dropped = dice.below(3);
        // `replace` accepts a place equal to the length, and then appends. It also cuts `dropped`
        // to what is left: "abc" with place 3, 2 dropped and one new byte becomes four bytes long.
        return bytes.replace(place, dropped, dice.oneIn(4) ? 0 : 1, static_cast<char>(dice.below(256)));
    };
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(limits.seconds);
    std::uint64_t runs = 0;
    for (; runs < limits.runs && std::chrono::steady_clock::now() < end; ++runs)
        attempt(mutate(dice.among(target.samples), target.format, dice, changeBytes));
    fmt::print("{} samples and {} mutations found nothing\n", target.samples.size(), runs);
}

} // namespace tools::fuzz
