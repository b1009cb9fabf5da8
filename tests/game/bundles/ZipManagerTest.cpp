/*
 * Packs entries into an archive, unpacks it with ZipManager, and compares two things: the reports
 * that arrive through the callbacks, in order, and the files found on the disk afterwards.
 * Unpacking either finishes within the call or goes on while the game's time runs, so the
 * asynchronous tests wait before they look. The archive and its target "set" share one temporary
 * folder, which makes files that land beside the target visible too.
 */
#include "game/bundles/ZipManager.hpp"

#include "runtime/storage/Files.hpp"
#include "tests/support/Archive.hpp"
#include "tests/support/GameTest.hpp"

#include <fmt/core.h>

namespace game::bundles {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class ZipManagerTest : public support::GameTest, public Owner {
protected:
    ZipManagerTest() { prepare(); }

    void unzip(const support::ArchiveEntries& entries, bool synchronous) {
        runtime::storage::writeAtomically(folder / "set.zip", support::zipOf(entries));
        reports.clear();
        zip->onError = {this, [this](const std::exception& error) {
                            // The pointer form of dynamic_cast gives null for another type of
                            // exception instead of throwing, so a fault of the archive can be told
                            // from other errors.
                            const bool damaged = dynamic_cast<const runtime::storage::ZipError*>(&error);
                            reports.push_back(damaged ? "damaged" : "error");
                        }};
        zip->unzipDirectory(folder / "set.zip", folder / "set", {this, [this] { reports.push_back("complete"); }},
                            synchronous, {this, [this](double ratio) { reports.push_back(fmt::format("{}", ratio)); }});
    }

    // Lists paths relative to the whole temporary folder, not to "set", so a file that got out one
    // level shows up as "out". Archives are left out. Links to folders are not followed, so the
    // link "door" back to the parent cannot cause an endless walk.
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(folder.path()))
            if (!entry.is_directory() && entry.path().extension() != ".zip")
                names.push_back(entry.path().lexically_relative(folder.path()));
        return names;
    }

    support::TemporaryFolder folder;
    Ref<ZipManager> zip = make<ZipManager>();
    std::vector<std::string> reports;
    const support::ArchiveEntries four = {{"a", "1"}, {"b/c", "2"}, {"d", "3"}, {"e", "4"}};
};

TEST_F(ZipManagerTest, ExtractsAnEntryAtATimeAndOneMoreAfterAStop) {
    unzip(four, false);
    zip->stop();
    game().wait(1);
    // Two files are on the disk but one ratio was reported: the entry that is still extracted
    // after the stop stays unreported.
    EXPECT_THAT(reports, ElementsAre("0.25"));
    EXPECT_THAT(files(), UnorderedElementsAre("set/a", "set/b/c"));

    unzip(four, false);
    game().wait(1);
    // The last of the four entries is told as "complete" and not as a ratio of 1.
    EXPECT_THAT(reports, ElementsAre("0.25", "0.5", "0.75", "complete"));

    // An empty archive completes within the call, even in the asynchronous mode.
    unzip({}, false);
    EXPECT_THAT(reports, ElementsAre("complete"));
}

TEST_F(ZipManagerTest, WritesNothingOutsideTheFolder) {
    fs::create_directories(folder / "set");
    fs::create_directory_symlink(folder.path(), folder / "set/door");
    // The names climb out by "..", by an absolute path or through a link. The last one,
    // "a/../kept", also has "..", but resolves to "kept" within the folder and must be written.
    // Refused entries raise no error.
    unzip({{"../out", "x"},
           {"../set2/out", "x"},
           {"a/../../out", "x"},
           {(folder / "absolute").string(), "x"},
           {"door/out", "x"},
           {"link", "..", true},
           {".", "x"},
           {"a/../kept", "x"}},
          true);
    EXPECT_THAT(reports, ElementsAre("complete"));
    EXPECT_THAT(files(), ElementsAre("set/kept"));
}

TEST_F(ZipManagerTest, AnArchiveThatNamesAPathAsFileAndFolderIsDamagedAndWritesNothing) {
    // The clash is found in either order, between a file and a folder that another entry's path
    // implies, and after "x/./a" is reduced to "x/a".
    const support::ArchiveEntries layouts[] = {{{"startupHD.jpg/", ""}, {"startupHD.jpg", "1"}},
                                               {{"startupHD.jpg", "1"}, {"startupHD.jpg/", ""}},
                                               {{"a", "1"}, {"a/b", "2"}},
                                               {{"x/a/b", "1"}, {"x/./a", "2"}}};
    for (const auto& entries : layouts)
        for (const bool synchronous : {true, false}) {
            unzip(entries, synchronous);
            game().wait(1);
            EXPECT_THAT(reports, ElementsAre("damaged")) << entries.front().name;
            EXPECT_THAT(files(), testing::IsEmpty());
        }

    // A file on the disk where the archive has a folder is the disk's fault.
    runtime::storage::writeAtomically(folder / "set/a", "in the way");
    unzip({{"a/b", "1"}}, true);
    EXPECT_THAT(reports, ElementsAre("error"));
}

} // namespace
} // namespace game::bundles
