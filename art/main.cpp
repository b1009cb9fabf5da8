#include "art/Application.hpp"
#include "art/bake/Baker.hpp"

#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace {

constexpr const char* usage = R"(usage: bake [--only PATTERN]... [--jobs N] [--cache DIR] [--list]

Bakes the application folder, build/app.

  --only PATTERN  only the recipes whose names hold PATTERN, or match it if it has wildcards
  --jobs N        at most N recipes at a time (default: one for each core)
  --cache DIR     where results are kept (default: mossvale/bake in the user's cache folder)
  --list          prints the names of the recipes and bakes nothing)";

struct CommandLine {
    art::bake::Options options;
    bool list = false;
};

CommandLine parse(const std::vector<std::string>& words) {
    CommandLine line;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const bool hasValue = i + 1 < words.size();
        if (words[i] == "--list")
            line.list = true;
        else if (words[i] == "--only" && hasValue)
            line.options.only.push_back(words[++i]);
        else if (words[i] == "--cache" && hasValue)
            line.options.cacheFolder = words[++i];
        else if (words[i] == "--jobs" && hasValue && std::atoi(words[i + 1].c_str()) > 0)
            line.options.jobs = std::atoi(words[++i].c_str());
        else
            throw std::runtime_error(fmt::format("cannot use \"{}\"\n{}", words[i], usage));
    }
    return line;
}

void print(const art::bake::Progress& progress) {
    if (progress.done == 0)
        fmt::print("Baking pictures and sounds: {} to do\n", progress.total);
    else
        fmt::print("[{}/{}] {} ({:.1f} s)\n", progress.done, progress.total, progress.recipeName, progress.seconds);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) try {
    auto [options, list] = parse({argv + 1, argv + argc});
    const art::bake::Cookbook cookbook = art::applicationCookbook();
    if (list) {
        for (const art::bake::Recipe* recipe : cookbook.select(options.only))
            fmt::print("{}\n", recipe->name);
    } else {
        options.onProgress = print;
        art::bake::bakeInto(options.projectRoot / "build/app", cookbook, options);
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "bake: {}\n", error.what());
    return EXIT_FAILURE;
}
