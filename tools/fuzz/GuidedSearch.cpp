// The search by libFuzzer. The code is compiled by GCC, whose coverage calls are turned into libFuzzer's counters here.

#include "runtime/storage/Files.hpp"
#include "tools/fuzz/Mutations.hpp"
#include "tools/fuzz/Search.hpp"

#include <fmt/core.h>

namespace {

constexpr std::size_t longestInput = 1 << 16;
constexpr int longestRunSeconds = 60;
constexpr int counterBits = 17;

[[gnu::section("__libfuzzer_extra_counters")]] std::uint8_t counters[1 << counterBits];
tools::fuzz::Target* current = nullptr;

int runOne(const std::uint8_t* data, std::size_t size) noexcept {
    current->run({data, data + size});
    return 0;
}

} // namespace

extern "C" {

int LLVMFuzzerRunDriver(int* argc, char*** argv, int (*run)(const std::uint8_t*, std::size_t));
std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t room);

/// Called at the start of every basic block.
void __wrap___sanitizer_cov_trace_pc() {
    const auto block = reinterpret_cast<std::uint64_t>(__builtin_return_address(0));
    std::uint8_t& counter = counters[block * 0x9E3779B97F4A7C15 >> (64 - counterBits)];
    counter += counter != UINT8_MAX;
}

std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t room, unsigned seed) {
    const auto changeBytes = [](std::string bytes) {
        const std::size_t length = bytes.size();
        bytes.resize(length + 64);
        bytes.resize(LLVMFuzzerMutate(bytes.data(), length, bytes.size()));
        return bytes;
    };
    tools::monkey::Dice dice(seed);
    return tools::fuzz::mutate({data, size}, current->format, dice, changeBytes).copy(data, room);
}
}

namespace tools::fuzz {

void search(Target& target, const Search& limits) {
    current = &target;
    const std::filesystem::path corpus = limits.folder / "corpus";
    for (std::size_t index = 0; index < target.samples.size(); ++index)
        runtime::storage::writeDurably(corpus / fmt::format("sample-{}", index), target.samples[index]);

    // The library ends the program itself, and reads its arguments until then.
    std::string words[] = {"fuzzer",
                           fmt::format("-seed={}", limits.seed),
                           fmt::format("-runs={}", limits.runs),
                           fmt::format("-max_total_time={}", limits.seconds),
                           fmt::format("-max_len={}", longestInput),
                           fmt::format("-timeout={}", longestRunSeconds),
                           fmt::format("-artifact_prefix={}/", limits.folder.string()),
                           "-detect_leaks=0", // after every input; they are still looked for at the end
                           "-print_final_stats=1",
                           corpus.string()};
    std::vector<char*> pointers;
    for (std::string& word : words)
        pointers.push_back(word.data());
    int argc = static_cast<int>(pointers.size());
    char** argv = pointers.data();
    LLVMFuzzerRunDriver(&argc, &argv, runOne);
}

} // namespace tools::fuzz
