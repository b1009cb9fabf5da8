/*
 * Bakes the selected recipes that the cache lacks and installs the results in a folder. The
 * constructor derives a key for each recipe, `bakeWhatIsMissing` fills the cache under those keys
 * from worker threads, and `install` then takes the results from the cache. The calls must come in
 * that order, and the folder is touched in the last step alone.
 */
#include "art/bake/Baker.hpp"

#include "art/bake/Installation.hpp"
#include "art/bake/Scheduler.hpp"
#include "art/bake/Sources.hpp"

#include <fmt/core.h>

#include <chrono>
#include <mutex>
#include <stdexcept>

namespace art::bake {

namespace fs = std::filesystem;

namespace {

/// Runs a step and puts the recipe's name in front of whatever goes wrong.
void onBehalfOf(const Recipe& recipe, const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("recipe {}: {}", recipe.name, error.what()));
    }
}

// The keys stay fixed after the constructor, so the worker threads may read them without a lock;
// `progressMutex_` guards just the progress.
class Baker {
public:
    Baker(const Cookbook& cookbook, const Options& options)
        : options_(options), recipes_(cookbook.select(options.only)), sources_(options.projectRoot),
          cache_(options.cacheFolder) {
        // `select` puts inputs before their readers, so the keys that `inputKeys` looks up are
        // there already.
        for (const Recipe* recipe : recipes_)
            onBehalfOf(*recipe, [&] { keys_[recipe->name] = sources_.key(*recipe, inputKeys(*recipe)); });
    }

    void bakeWhatIsMissing() {
        const std::vector<Task> tasks = missingTasks();
        progress_.total = static_cast<int>(tasks.size());
        if (!tasks.empty() && options_.onProgress)
            options_.onProgress(progress_);
        runTasks(tasks, options_.jobs, options_.memoryMegabytes);
    }

    void install(const fs::path& folder) const {
        Installation installation(folder);
        for (const Recipe* recipe : recipes_)
            if (!recipe->intermediate)
                installation.add(recipe->name, cache_.result(keys_.at(recipe->name)));
        // With patterns, the files of unselected recipes are unknown here and would be taken for
        // stale ones.
        if (options_.only.empty())
            installation.removeStaleFiles();
        installation.copyChangedFiles();
    }

private:
    std::vector<std::string> inputKeys(const Recipe& recipe) const {
        std::vector<std::string> keys;
        for (const std::string& input : recipe.inputs)
            keys.push_back(keys_.at(input));
        return keys;
    }

    std::vector<Task> missingTasks() {
        std::vector<Task> tasks;
        std::map<std::string, std::size_t> indices;
        for (const Recipe* recipe : recipes_) {
            if (cache_.holds(keys_.at(recipe->name)))
                continue;
            Task task{.run = [this, recipe] { bakeAndReport(*recipe); }, .memoryMegabytes = recipe->memoryMegabytes};
            // An input that the cache holds has no task to wait for. If "b" reads "a" and "c" and
            // just "a" is cached, "c" is task 0 and "b" is task 1 with 0 in its `after`.
            for (const std::string& input : recipe->inputs)
                if (indices.contains(input))
                    task.after.push_back(indices[input]);
            indices[recipe->name] = tasks.size();
            tasks.push_back(std::move(task));
        }
        return tasks;
    }

    void bakeAndReport(const Recipe& recipe) {
        const auto start = std::chrono::steady_clock::now();
        onBehalfOf(recipe, [&] { bake(recipe); });
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;

        // The callback runs under the lock too, so that calls come one at a time and `done` rises
        // by one with each.
        const std::lock_guard lock(progressMutex_);
        progress_ = {recipe.name, taken.count(), progress_.done + 1, progress_.total};
        if (options_.onProgress)
            options_.onProgress(progress_);
    }

    void bake(const Recipe& recipe) const {
        Oven::Inputs inputs;
        for (const std::string& input : recipe.inputs)
            inputs[input] = cache_.result(keys_.at(input));

        cache_.make(keys_.at(recipe.name), [&](const fs::path& output, const fs::path& scratch) {
            sources_.requireUnchanged(recipe, options_.programBuilt);
            recipe.bake(Oven(options_.projectRoot, output, scratch, inputs));
            // A source edited during the bake would leave a result under the key of the old text.
            // Throwing here, inside `make`, keeps it out of the cache.
            sources_.requireUnchanged(recipe, options_.programBuilt);
        });
    }

    // A reference, so the caller's options must outlive the baker.
    const Options& options_;
    std::vector<const Recipe*> recipes_;
    Sources sources_;
    Cache cache_;
    std::map<std::string, std::string> keys_;
    Progress progress_;
    std::mutex progressMutex_;
};

} // namespace

void bakeInto(const fs::path& folder, const Cookbook& cookbook, const Options& options) {
    Baker baker(cookbook, options);
    baker.bakeWhatIsMissing();
    baker.install(folder);
}

} // namespace art::bake
