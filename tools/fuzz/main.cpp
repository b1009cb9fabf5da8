/*
 * Reads the command line, builds the named target and either runs it on one given file or starts a
 * search from its samples and the inputs kept for it. A finding or an unusable argument ends in a
 * failing exit code, so scripts and tests can rely on that code.
 */
#include "runtime/core/Files.hpp"
#include "tools/fuzz/Search.hpp"
#include "tools/monkey/Arguments.hpp"

#include <iostream>
#include <set>

namespace {

namespace fs = std::filesystem;
using namespace tools::fuzz;

constexpr const char* usage = R"(usage: fuzzer --target NAME [options]

Feeds the game mutations of one kind of input, starting from those in tools/fuzz/inputs/NAME. Put what finds a fault
there, and the tests replay it. Only the fuzzer of the preset "fuzz" is guided by coverage.

  --target NAME  config, art-sets, scene-data, stories, atlas, particles, archive, stored, markup or replies
  --seed N       default 1
  --seconds N    default 600
  --runs N       ends sooner, after so many inputs
  --out DIR      for what it finds and learns (default: fuzzing/NAME beside the program)
  --input FILE   runs this input alone
)";

void addKeptInputs(Target& target, const fs::path& folder) {
    // With an error code, a folder that does not exist counts as empty and does not throw. The set
    // sorts the paths, as the order of a directory is unspecified and the samples should come in
    // the same order each time.
    std::error_code none;
    for (const fs::path& file : std::set<fs::path>(fs::directory_iterator(folder, none), {}))
        target.samples.push_back(runtime::core::readFile(file));
}

} // namespace

int main(int argc, char** argv) try {
    const tools::monkey::Arguments arguments(argc, argv,
                                             {{"--target", ""},
                                              {"--seed", "1"},
                                              {"--seconds", "600"},
                                              {"--runs", "2000000000"},
                                              {"--out", ""},
                                              {"--input", ""}});
    const std::string& name = arguments.text("--target");
    // Static, since the guided search ends the program without returning.
    static std::unique_ptr<Target> target = makeFileTarget(name);
    // The targets that start the whole game are tried second, so their copy of the application
    // folder is made only when needed. The default empty name belongs to neither group and leads
    // to the usage text.
    if (!target && !(target = makeGameTarget(name)))
        throw std::invalid_argument(name);

    if (const fs::path input = arguments.text("--input"); !input.empty()) {
        // An exception goes on to the handlers below, so a replayed finding exits with a failure.
        target->run(runtime::core::readFile(input));
    } else {
        addKeptInputs(*target, fs::path(KEPT_INPUTS) / name);
        // Without a folder given, the results go beside the program itself, found through the link
        // to the running executable, and do not depend on the current folder.
        const fs::path out = arguments.text("--out");
        search(*target, {arguments.number("--seed"), arguments.number("--runs"), arguments.number("--seconds"),
                         out.empty() ? fs::read_symlink("/proc/self/exe").parent_path() / "fuzzing" / name : out});
    }
    // Destroyed here and not among the other statics at exit, since objects that the target still
    // needs could be gone by then.
    target.reset();
    return EXIT_SUCCESS;
} catch (const std::invalid_argument&) {
    // This type is a std::exception too, so its handler has to stand first.
    std::cerr << usage;
    return EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "FAILED: " << error.what() << '\n';
    return EXIT_FAILURE;
}
