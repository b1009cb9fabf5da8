/*
 * Lays a small art set out in a temporary folder, takes a file away or cuts one short, and
 * compares what the two checks of a set report. The quick check, missingFileOf, answers at once
 * with a name or an empty text. The whole check, SetCheck, answers through callbacks while the
 * game runs, so the fixture's check() waits for it and turns its answer into a return value.
 */
#include "game/bundles/BundleContents.hpp"

#include "game/bundles/SetLayout.hpp"
#include "runtime/storage/Files.hpp"
#include "tests/support/Archive.hpp"
#include "tests/support/GameTest.hpp"

#include <map>

namespace game::bundles {
namespace {

namespace fs = std::filesystem;

/// The small set laid out in a folder, as an archive unpacks it.
class SetCheckTest : public support::GameTest, public Owner {
protected:
    SetCheckTest() { prepare(); }

    void layOut(const support::ArchiveEntries& entries) const {
        // Clears the folder first, since a file left from an earlier layout would hide that the
        // new one lacks it.
        fs::remove_all(set);
        for (const support::ArchiveEntry& entry : entries)
            runtime::storage::writeAtomically(set / entry.name, entry.bytes);
    }

    /// What the whole check finds. `progress` has what it told on the way.
    std::string check() {
        // Stays empty until onChecked runs, which tells "no answer yet" from the empty text that
        // means the set is whole.
        std::optional<std::string> fault;
        progress.clear();
        const auto check = make<SetCheck>();
        check->start(set, {.onProgress = {this, [this](double ratio) { progress.push_back(ratio); }},
                           .onChecked = {this, [&fault](const std::string& text) { fault = text; }}});
        game().waitUntil([&fault] { return fault.has_value(); });
        return fault.value_or("no answer");
    }

    const support::ArchiveEntries smallSet = support::smallArtSet(appFile("includes/games_bundles/mossvale"));
    support::TemporaryFolder folder;
    // Built from `folder`, so it must be declared after it: members are initialised in the order
    // of their declaration.
    const fs::path set = folder / "first_snow";
    std::vector<double> progress;
};

// Takes the entries by value, so the caller's set stays whole for the next round.
support::ArchiveEntries without(support::ArchiveEntries entries, const std::string& name) {
    std::erase_if(entries, [&](const support::ArchiveEntry& entry) { return entry.name == name; });
    return entries;
}

TEST_F(SetCheckTest, EachFileThatASwitchOrALevelLoadsIsNeededAndNoOther) {
    // The layout that art sets are made to, from which a level loads its scene.
    const SetLayout::ScenePaths scene = SetLayout::pathsOf(0);
    EXPECT_EQ(scene.background, "backgrounds/bg0.jpg");
    EXPECT_EQ(scene.itemSheet, "scene_items/scene0.png");
    EXPECT_EQ(scene.itemPlaces, "scene_items/scene0.xml");
    EXPECT_EQ(scene.foreground, "foregrounds/fg0.png");

    // Maps the file that is taken away to the name that is reported for it. The thumbnail's
    // picture and its XML share one name, so the lack of either reads "data/bg0 (thumbnail)".
    const std::map<std::string, std::string> lacking = {
        {"data/sceneData.xml", "data/sceneData.xml"},         {"data/small.jpg", "data/bg0 (thumbnail)"},
        {"data/small.xml", "data/bg0 (thumbnail)"},           {"startupHD.jpg", "startupHD.jpg"},
        {"backgrounds/bg0.jpg", "backgrounds/bg0.jpg"},       {"scene_items/scene0.png", "scene_items/scene0.png"},
        {"scene_items/scene0.xml", "scene_items/scene0.xml"}, {"foregrounds/fg0.png", "foregrounds/fg0.png"}};
    for (const support::ArchiveEntry& left : smallSet) {
        SCOPED_TRACE(left.name);
        layOut(without(smallSet, left.name));
        const auto missing = lacking.find(left.name);
        // A file that is not in the table may be absent without a complaint, which proves the "no
        // other" half of the rule.
        EXPECT_EQ(missingFileOf(set), missing == lacking.end() ? "" : missing->second);
    }
    layOut(smallSet);
    EXPECT_EQ(missingFileOf(set), "");
}

TEST_F(SetCheckTest, TheWholeCheckDecodesEachPictureThatIsNeeded) {
    layOut(smallSet);
    EXPECT_EQ(check(), "");
    EXPECT_THAT(progress, testing::ElementsAre(0.2, 0.4, 0.6, 0.8)); // of five pictures

    for (const support::ArchiveEntry& picture : smallSet) {
        if (!picture.name.ends_with(".jpg") && !picture.name.ends_with(".png"))
            continue;
        SCOPED_TRACE(picture.name);
        auto entries = smallSet;
        std::string& bytes = std::ranges::find(entries, picture.name, &support::ArchiveEntry::name)->bytes;
        // Half of the bytes leaves the file in place under its name, so only decoding can find the
        // fault.
        bytes.resize(bytes.size() / 2);
        layOut(entries);
        const std::string fault = check();
        if (picture.name == "startup.jpg") // which neither a switch nor a level loads
            EXPECT_EQ(fault, "");
        else
            EXPECT_THAT(fault, testing::StartsWith(picture.name + " cannot be read: "));
    }

    // What is missing is told before anything is decoded.
    layOut(without(smallSet, "scene_items/scene0.xml"));
    EXPECT_EQ(check(), "it lacks scene_items/scene0.xml");
    EXPECT_THAT(progress, testing::IsEmpty());
}

} // namespace
} // namespace game::bundles
