/*
 * Tests `bakeInto` with small recipes that work on text files in a temporary folder. The fixture
 * sets up a project with one source, a cache folder and four jobs; a typical test bakes into a
 * target folder, changes a source, a recipe or an option, and bakes again. The outcome is read
 * from the files in the target and from `bakes`, which recipes made by `loaf` count up.
 */
#include "art/bake/Baker.hpp"

#include "art/bake/Files.hpp"
#include "art/bake/Process.hpp"
#include "tests/support/TemporaryFolder.hpp"

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

namespace art::bake {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class BakerTest : public testing::Test {
protected:
    BakerTest() {
        fs::create_directories(folder / "project/art");
        writeFile(folder / "project/art/flour.txt", "rye");
    }

    /// Copies the flour into a file of its own name.
    Recipe loaf(const std::string& name) {
        return {.name = name, .sources = {"art"}, .bake = [this, name](const Oven& oven) {
                    ++bakes;
                    writeFile(oven.output(name), readFile(oven.source("art/flour.txt")));
                }};
    }

    void bake(const std::vector<Recipe>& recipes, const std::string& target = "app") {
        // The cookbook is new for each call, so just the cache and target folders carry over from
        // one bake to the next.
        Cookbook cookbook;
        for (const Recipe& recipe : recipes)
            cookbook.add(recipe);
        bakeInto(folder / target, cookbook, options);
    }

    // Declared before `options`, whose paths are built from it.
    support::TemporaryFolder folder;
    Options options{.projectRoot = folder / "project", .cacheFolder = folder / "cache", .jobs = 4};
    std::atomic<int> bakes = 0;
};

TEST_F(BakerTest, BakesAgainOnlyWhenContentChangesAndCarriesTheChangeThroughInputs) {
    Recipe dough = loaf("dough");
    dough.intermediate = true;
    // Toast leaves `bakes` alone, so the counts below are those of dough.
    const Recipe toast{.name = "toast", .inputs = {"dough"}, .bake = [](const Oven& oven) {
                           writeFile(oven.output("toast"), readFile(oven.input("dough") / "dough") + " toast");
                       }};
    // Toast is added before the dough it needs, so the order of adding must not matter. Dough is
    // intermediate and therefore absent from the target.
    bake({toast, dough});
    EXPECT_THAT(filesBelow(folder / "app"), ElementsAre("toast"));

    // The same content at another path must not be baked again, while the altered file in the
    // target must be restored.
    fs::copy(folder / "project", folder / "clone", fs::copy_options::recursive);
    options.projectRoot = folder / "clone";
    writeFile(folder / "app/toast", "scribbled on");
    bake({toast, dough});
    EXPECT_EQ(bakes, 1);
    EXPECT_EQ(readFile(folder / "app/toast"), "rye toast");

    writeFile(folder / "clone/art/flour.txt", "wheat");
    bake({toast, dough});
    EXPECT_EQ(readFile(folder / "app/toast"), "wheat toast");

    dough.parameters = "salted";
    bake({toast, dough});
    // One bake for rye, one for wheat and one for the new parameters.
    EXPECT_EQ(bakes, 3);
}

TEST_F(BakerTest, RemovesStaleFilesUnlessOnlySomeRecipesAreAskedFor) {
    bake({loaf("old/bun")});
    options.only = {"roll"};
    bake({loaf("roll"), loaf("cake")});
    // `old/bun` has no recipe any more, but a partial bake leaves it in place; cake was not asked
    // for.
    EXPECT_THAT(filesBelow(folder / "app"), ElementsAre("old/bun", "roll"));

    options.only.clear();
    bake({loaf("roll"), loaf("cake")});
    EXPECT_THAT(filesBelow(folder / "app"), ElementsAre("cake", "roll"));
    EXPECT_FALSE(fs::exists(folder / "app/old"));
}

TEST_F(BakerTest, AFailureNamesItsCauseAndLeavesNothingBehind) {
    writeFile(folder / "project/Edited.cpp", "");
    // Puts the program's build one second before the last change to its source.
    options.programBuilt = fs::last_write_time(folder / "project/Edited.cpp") - 1s;
    const auto failHalfway = [](const Oven& oven) {
        // Output written before the failure would show up in the target if a half-made result got
        // through.
        writeFile(oven.output("half"), "");
        runProgram({"sh", "-c", "echo burnt; exit 1"});
    };
    const auto editSource = [](const Oven& oven) {
        const fs::path flour = oven.source("art/flour.txt");
        // Moves the time stamp and leaves the content as it was.
        fs::last_write_time(flour, fs::last_write_time(flour) + 1s);
    };
    const std::pair<Recipe, std::string> cases[] = {
        {{.name = "pie", .packages = {{"yeast", "/no/such/file"}}}, "recipe pie: the package yeast"},
        {{.name = "pie", .packages = {{"whisk", "no-such-program"}}}, "recipe pie: the package whisk"},
        {{.name = "pie", .sources = {"art/sugar.txt"}}, "recipe pie: its source art/sugar.txt"},
        {{.name = "pie", .sources = {"Edited.cpp"}}, "recipe pie: Edited.cpp is newer"},
        {{.name = "pie", .inputs = {"crust"}}, "recipe pie: no recipe makes its input crust"},
        {{.name = "pie", .inputs = {"pie"}}, "recipe pie: its inputs form a circle"},
        {{.name = "pie", .bake = failHalfway}, "recipe pie: sh failed:\nburnt"},
        {{.name = "pie", .sources = {"art"}, .bake = editSource}, "recipe pie: art/flour.txt changed"},
        {{.name = "twin", .bake = loaf("bun").bake}, "recipes bun and twin both make bun"},
    };
    bake({loaf("bun")});
    for (const auto& failure : cases) {
        const auto attempt = [&] { bake({loaf("bun"), failure.first}); };
        EXPECT_THAT(attempt, ThrowsMessage<std::runtime_error>(HasSubstr(failure.second)));
        EXPECT_THAT(filesBelow(folder / "app"), ElementsAre("bun"));
    }

    // A recipe of the name that failed before now succeeds, and no `half` from the earlier attempt
    // may turn up.
    bake({{.name = "pie", .bake = loaf("pie").bake}});
    EXPECT_THAT(filesBelow(folder / "app"), ElementsAre("pie"));
}

TEST_F(BakerTest, SimultaneousBakesShareTheWork) {
    Recipe slow = loaf("bun");
    slow.bake = [quick = slow.bake](const Oven& oven) {
        // Makes it likely that the two bakes overlap.
        std::this_thread::sleep_for(30ms);
        quick(oven);
    };
    // Both bakes use one cache folder and separate targets.
    std::jthread other([&] { bake({slow}, "other"); });
    bake({slow});
    // The count and the files are final only once both bakes have ended.
    other.join();
    EXPECT_EQ(bakes, 1);
    EXPECT_EQ(readFile(folder / "app/bun"), "rye");
    EXPECT_EQ(readFile(folder / "other/bun"), "rye");
}

TEST_F(BakerTest, StaysWithinMemoryAndReportsProgress) {
    std::atomic<int> inUse = 0;
    std::vector<Recipe> recipes;
    for (const int memory : {60, 50, 500, 40, 30}) {
        recipes.push_back({.name = std::to_string(memory), .memoryMegabytes = memory, .bake = [&, memory](const Oven&) {
                               // The recipe of 500 exceeds the limit of 100 and may run, but
                               // alone: its bound is 500, so a second one beside it would fail the
                               // check. The others may add up to 100, as 60 and 40 do.
                               EXPECT_LE(inUse += memory, std::max(memory, 100));
                               std::this_thread::sleep_for(10ms);
                               inUse -= memory;
                           }});
    }
    std::vector<int> left;
    options.memoryMegabytes = 100;
    options.onProgress = [&](const Progress& progress) { left.push_back(progress.total - progress.done); };
    bake(recipes);
    // Progress is expected once before a recipe is done and once after each of the five.
    EXPECT_THAT(left, ElementsAre(5, 4, 3, 2, 1, 0));
}

} // namespace
} // namespace art::bake
