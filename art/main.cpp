/*
 * Turns the command line into options for the baker and runs one of three jobs: baking archives,
 * listing recipe names or baking the application folder. Parsing ends before any job starts, so a
 * bad or contradictory word stops the run with nothing baked. Exceptions from parsing and from the
 * jobs alike end up in one handler, which prints them to stderr and returns a failing exit code.
 */
#include "art/Application.hpp"
#include "art/archives/Archive.hpp"
#include "art/bake/Baker.hpp"

#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace {

constexpr const char* usage = R"(usage: bake [--only PATTERN]... [--jobs N] [--cache DIR] [--list]
       bake --archive ID --out DIR [--jobs N] [--cache DIR]

Bakes the application folder, build/app, or the art sets that are downloaded.

  --archive ID    bakes DIR/ID.zip; "all" bakes every set's archive
  --only PATTERN  only the recipes whose names hold PATTERN, or match it if it has wildcards
  --jobs N        at most N recipes at a time (default: one for each core)
  --cache DIR     where results are kept (default: mossvale/bake in the user's cache folder)
  --list          prints the names of the recipes and bakes nothing)";

struct CommandLine {
    art::bake::Options options;
    bool list = false;
    std::string archive;
    std::filesystem::path out;
};

CommandLine parse(const std::vector<std::string>& words) {
    CommandLine line;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // A flag that lacks its value fails its test and falls to the last branch, so a closing
        // `--jobs` is reported by name instead of reading past the end. A job count that is not
        // above 0 gets there too, with `i` still on the flag.
        const bool hasValue = i + 1 < words.size();
        if (words[i] == "--list")
            line.list = true;
        else if (words[i] == "--only" && hasValue)
            line.options.only.push_back(words[++i]);
        else if (words[i] == "--archive" && hasValue)
            line.archive = words[++i];
        else if (words[i] == "--out" && hasValue)
            line.out = words[++i];
        else if (words[i] == "--cache" && hasValue)
            line.options.cacheFolder = words[++i];
        else if (words[i] == "--jobs" && hasValue && std::atoi(words[i + 1].c_str()) > 0)
            line.options.jobs = std::atoi(words[++i].c_str());
        else
            throw std::runtime_error(fmt::format("cannot use \"{}\"\n{}", words[i], usage));
    }
    // Comparing the two emptiness flags is true when exactly one of --archive and --out was given.
    if (line.archive.empty() != line.out.empty() ||
        (!line.archive.empty() && (line.list || !line.options.only.empty())))
        throw std::runtime_error(fmt::format("--archive goes with --out, and without --only or --list\n{}", usage));
    return line;
}

/// The content server reads the "[done/total]" of these lines.
void print(const art::bake::Progress& progress) {
    if (progress.done == 0)
        fmt::print("Baking pictures and sounds: {} to do\n", progress.total);
    else
        fmt::print("[{}/{}] {} ({:.1f} s)\n", progress.done, progress.total, progress.recipeName, progress.seconds);
    // Output to a pipe is buffered in blocks, so without the flush a reader would get the progress
    // lines late and in bursts.
    std::fflush(stdout);
}

void bakeArchives(const CommandLine& line) {
    // A double, so that the division below keeps its fraction until the format rounds it.
    constexpr double megabyte = 1 << 20;
    for (const std::string& id :
         line.archive == "all" ? art::archives::downloadableSets() : std::vector{line.archive}) {
        const auto file = art::archives::bakeArchive(id, line.out, line.options);
        fmt::print("{}: {:.0f} MB\n", file.string(), std::filesystem::file_size(file) / megabyte);
    }
}

} // namespace

int main(int argc, char** argv) try {
    CommandLine line = parse({argv + 1, argv + argc});
    line.options.onProgress = print;
    // The cookbook is built only when no archive is asked for. Being declared in the condition, it
    // is still in scope in the last branch.
    if (!line.archive.empty()) {
        bakeArchives(line);
    } else if (const art::bake::Cookbook cookbook = art::applicationCookbook(); line.list) {
        for (const art::bake::Recipe* recipe : cookbook.select(line.options.only))
            fmt::print("{}\n", recipe->name);
    } else {
        art::bake::bakeInto(line.options.projectRoot / "build/app", cookbook, line.options);
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "bake: {}\n", error.what());
    return EXIT_FAILURE;
}
