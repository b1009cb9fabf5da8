/*
 * Drives the chooser of art sets against content servers on this machine, from the tap on a tile
 * through download, unpacking and applying, and checks the stored status, the set in play and the
 * files on disk after success or failure. The fixture builds a small archive, places it in the
 * folder of a real content server and points the game's settings at it; tests replace the archive,
 * the server or files under options.home. expectFailure pins down the state after a failed try,
 * and expectSecondTryToWork goes on from there. Settings and the server address are put in place
 * before start().
 */
#include "game/Config.hpp"
#include "game/Engine.hpp"
#include "game/Root.hpp"
#include "game/ui/Narration.hpp"
#include "game/ui/SoundManager.hpp"
#include "game/vo/BundleVO.hpp"
#include "runtime/assets/AssetManager.hpp"
#include "runtime/storage/Files.hpp"
#include "tests/support/Archive.hpp"
#include "tests/support/BadDisk.hpp"
#include "tests/support/GameTest.hpp"
#include "tests/support/TestPlayer.hpp"
#include "tools/content/Identity.hpp"
#include "tools/content/Server.hpp"

#include <httplib.h>
#include <pugixml.hpp>

#include <fstream>
#include <sstream>

namespace game {
namespace {

namespace fs = std::filesystem;
using httplib::Response;
using nlohmann::json;
using runtime::storage::writeAtomically;
using support::zipOf;

constexpr const char* downloadAlert = "Selected game could not be loaded";
const drive::Query chooser{.className = "BundleSelectOverlay"};

/// A server on the loopback address that answers every request as it is told.
template <class Kind>
class Scripted {
public:
    // Kind is a plain or a TLS server; the latter takes its certificate and key files here. answer
    // is copied into the handler, but what it captures by reference has to outlive the server.
    template <class... Credentials>
    explicit Scripted(const std::function<void(Response&)>& answer, const Credentials&... files)
        : server_(files.c_str()...) {
        server_.Get(".*", [answer](const httplib::Request&, Response& response) { answer(response); });
        server_.set_keep_alive_max_count(1);
        // Binding comes before the thread starts, so port is known when the constructor returns,
        // and a free one is picked by the system.
        port = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::jthread([this] { server_.listen_after_bind(); });
        // stop() has an effect on a running server only, so a destructor that came before the loop
        // had begun would wait for the thread for good.
        while (!server_.is_running())
            std::this_thread::yield();
    }
    // Ends the listening loop. The members then go in reverse order: thread_ is joined first,
    // while server_ still exists, which is why it is declared after it.
    ~Scripted() { server_.stop(); }

    int port;

private:
    Kind server_;
    std::jthread thread_;
};

/// The content server offers a small set as "first_snow". The player has 40 coins and has seen the note.
class ChooserTest : public support::GameTest {
protected:
    ChooserTest() {
        offer(zipOf(smallSet));
        useServer(server.port());
        options.settings["caFile"] = server.certificate();
        store("infoPopUpSeen", true, "bundles");
        store("numTokens", 40);
    }

    void useServer(int port) { options.settings["artSetServer"] = "https://localhost:" + std::to_string(port); }
    void script(const std::function<void(Response&)>& answer) {
        // Made from the same folder as the content server's identity, so the caFile setting from
        // the constructor holds for this server too. emplace ends the previous scripted server
        // before the next one starts.
        const tools::content::Identity identity(site.path());
        useServer(scripted.emplace(answer, identity.certificate, identity.key).port);
    }
    void offer(const std::string& bytes) { writeAtomically(site / "vell-art-set-zips/first_snow.zip", bytes); }

    support::ArchiveEntries without(const std::string& name) const {
        auto entries = smallSet;
        std::erase_if(entries, [&](const auto& entry) { return entry.name == name; });
        return entries;
    }

    // name must be an entry of the set. change may alter the bytes or the name itself, which moves
    // the file elsewhere in the archive.
    support::ArchiveEntries changed(const std::string& name,
                                    const std::function<void(support::ArchiveEntry&)>& change) const {
        auto entries = smallSet;
        change(*std::ranges::find(entries, name, &support::ArchiveEntry::name));
        return entries;
    }

    void openChooser() { game().tapOn({.name = "chooseGame"}); }
    void tapTile(const std::string& id) { game().tapOn({.className = "BundleThumb", .name = id}); }
    void startAndTapSnow() {
        start();
        openChooser();
        tapTile("first_snow");
    }
    bool chooserGoes() {
        return game().waitUntil([this] { return !game().shows(chooser); });
    }
    void choose(const std::string& id) {
        game().wait(2);
        openChooser();
        tapTile(id);
        ASSERT_TRUE(chooserGoes());
    }

    // Entry 0 is mossvale and entry 1 first_snow. The position is used, not the id, so this still
    // works in the test that stores another id.
    json snow() { return game().store("bundles")["bundles_arr"][1]; }
    // Counts over the whole log, so tests compare it with an earlier count.
    long downloadsOfSnow() {
        return std::ranges::count_if(logLines(), [](const std::string& line) {
            return line.find("bundle_downloading > first_snow") != std::string::npos;
        });
    }
    static std::string setInPlay() { return Engine::inst->gameFolder.filename(); }
    fs::path temporaryFolder() const { return options.home / "documents/temp_games_bundles"; }

    /// The alert is up, the tile is back in its status look, and the game is as it was.
    void expectFailure(const std::string& alert, const std::string& status) {
        ASSERT_TRUE(game().waitFor({.text = alert, .within = "Alert"}));
        EXPECT_EQ(snow()["status"], status);
        // ING is common to DOWNLOADING, UNPACKING and APPLYING, so one query rules out all three.
        EXPECT_FALSE(game().shows({.text = "ING", .within = "BundleThumb"}));
        EXPECT_EQ(setInPlay(), "mossvale");
        EXPECT_EQ(game().store()["numTokens"], 40);
    }

    // Needs the alert of a failed try on show and a server that now answers properly. The chooser
    // is still open beneath the alert, so the tile is tapped without opening it.
    void expectSecondTryToWork() {
        game().tapOn({.text = "Close", .within = "Alert"});
        ASSERT_TRUE(game().waitUntil([this] { return !game().shows({.className = "Alert"}); }));
        tapTile("first_snow");
        ASSERT_TRUE(chooserGoes());
        EXPECT_EQ(setInPlay(), "first_snow");
    }

    const support::ArchiveEntries smallSet = support::smallArtSet(appFile("includes/games_bundles/mossvale"));
    support::TemporaryFolder site;
    tools::content::Server server{{.home = site.path(), .port = 0}};
    std::optional<Scripted<httplib::SSLServer>> scripted;
};

TEST_F(ChooserTest, OneTapBringsInASetThatHasItsOwnLookAndProgress) {
    start();
    const int shippedScenes = Root::inst->num_levels;
    Root::inst->advancePlayerLevel(7);
    // Drops the sounds so far, so that menuLoop below proves the music started anew with the set.
    game().takeSounds();

    choose("first_snow");
    for (const char* event : {"bundle_downloading", "bundle_downloaded", "bundle_unpacked", "bundle_applied"})
        EXPECT_TRUE(logged(std::string(event) + " > first_snow > -1")) << event;
    EXPECT_THAT(game().takeSounds(), testing::Contains("menuLoop"));
    EXPECT_FALSE(fs::exists(temporaryFolder()));

    const auto expectSnow = [this] {
        EXPECT_EQ(setInPlay(), "first_snow");
        EXPECT_EQ(Config::inst->theme_color, snow()["themeColor"]);
        EXPECT_EQ(Root::inst->num_levels, 1);
        EXPECT_STREQ(Root::inst->story_xml->first_child().first_child().child_value("content"), support::smallSetStory);
        EXPECT_FALSE(Engine::inst->using3DMaps || Root::assets->hasTexture("bg1"));
    };
    expectSnow();
    EXPECT_EQ(Root::inst->playerMapLevel, 0);

    game().page("game"); // the campaign's first level
    support::TestPlayer(game()).win();

    start();
    expectSnow();
    EXPECT_TRUE(Root::inst->mapLevels[0].played);

    choose("mossvale");
    EXPECT_EQ(Root::inst->playerMapLevel, 7);
    EXPECT_FALSE(Root::inst->mapLevels[0].played);
    EXPECT_EQ(Root::inst->num_levels, shippedScenes);
    EXPECT_TRUE(Engine::inst->using3DMaps && Root::assets->hasTexture("bg1"));
}

TEST_F(ChooserTest, ADownloadedSetSpeaksItsOwnNarrationOrNone) {
    auto narrated = smallSet;
    std::ifstream voice(appFile("narrations/synopsis.mp3"), std::ios::binary);
    narrated.push_back({"narrations/Scene77.mp3", {std::istreambuf_iterator<char>(voice), {}}});
    offer(zipOf(narrated));
    useDevice("android-phone");
    start();
    const auto spokenOver = [this](int scene) {
        game().takeSounds();
        ui::Narration::getInstance()->tryAndPlayLevel(scene);
        game().wait(1);
        return game().takeSounds();
    };

    choose("first_snow");
    // Scene 0 has a narration in the shipped set; silence here shows that a downloaded set does
    // not borrow it.
    EXPECT_THAT(spokenOver(0), testing::IsEmpty());
    EXPECT_THAT(spokenOver(77), testing::ElementsAre("Scene77"));
    choose("mossvale");
    EXPECT_THAT(spokenOver(0), testing::ElementsAre("Scene0"));
}

TEST_F(ChooserTest, TheFirstPlayPassesThroughTheNoteAndTheChooserOnce) {
    store("infoPopUpSeen", nullptr, "bundles");
    start();
    game().tapOn({.name = "play_free"});
    ASSERT_TRUE(game().waitFor({.text = "PLEASE NOTE"}));
    EXPECT_EQ(game().store("bundles")["infoPopUpSeen"], true);
    game().tapOn({.name = "chooseGame", .within = "BundlesInfoPopUp"});
    ASSERT_TRUE(game().waitUntil([this] { return !game().shows({.text = "PLEASE NOTE"}); }));
    tapTile("mossvale");
    EXPECT_TRUE(game().waitForScreen("GameDifficulty"));

    start();
    game().tapOn({.name = "play_free"});
    EXPECT_TRUE(game().waitForScreen("GameDifficulty"));
}

TEST_F(ChooserTest, ABadReplyIsTheDownloadError) {
    const std::string archive = zipOf(smallSet);
    std::string flipped = archive;
    // One changed bit in the middle leaves the size right, so the damage has to be found from the
    // entry's contents.
    flipped[flipped.size() / 2] ^= 1;
    auto folderForFile = smallSet;
    // The trailing slash makes the entry a folder. Placed first, it already occupies the name when
    // the picture of that name is to be written.
    folderForFile.insert(folderForFile.begin(), {"startupHD.jpg/", ""});

    // Offers the intact archive without TLS, so a failure can come only from leaving HTTPS.
    const Scripted<httplib::Server> plain([&](Response& reply) { reply.body = archive; });
    const std::string plainUrl = "http://127.0.0.1:" + std::to_string(plain.port) + "/first_snow.zip";

    const auto cutShort = [&](std::size_t, std::size_t, httplib::DataSink& sink) {
        sink.write(archive.data(), archive.size() / 2);
        return false;
    };
    // The server error comes with an intact archive as well, so its status alone must make the
    // download fail. A 202 is expected to carry a progress figure, which is lacking here.
    const std::pair<const char*, std::function<void(Response&)>> replies[] = {
        {"server error", [&](Response& reply) { reply.status = 500, reply.body = archive; }},
        {"cut short",
         [&](Response& reply) { reply.set_content_provider(archive.size(), "application/zip", cutShort); }},
        {"away from HTTPS", [&](Response& reply) { reply.set_redirect(plainUrl); }},
        {"no progress note", [&](Response& reply) { reply.status = 202; }},
        {"no archive", [&](Response& reply) { reply.body = "<html>Please log in</html>"; }},
        {"damaged entry", [&](Response& reply) { reply.body = flipped; }},
        {"a folder where a file belongs", [&](Response& reply) { reply.body = zipOf(folderForFile); }}};
    for (const auto& [name, answer] : replies) {
        SCOPED_TRACE(name);
        script(answer);
        startAndTapSnow();
        expectFailure(downloadAlert, "not downloaded");
        EXPECT_FALSE(fs::exists(options.home / "storage/first_snow"));
    }

    useServer(server.port());
    // The real server and a good archive, but without the certificate file the game has no ground
    // to accept the server.
    options.settings["caFile"] = "";
    startAndTapSnow();
    expectFailure(downloadAlert, "not downloaded");
}

TEST_F(ChooserTest, ALostConnectionOrAFailedWriteCanBeTriedAgain) {
    start();
    game().setOnline(false);
    openChooser();
    tapTile("first_snow");
    expectFailure(downloadAlert, "not downloaded");
    game().setOnline(true);
    expectSecondTryToWork();

    // The second stops the unpacking, which then removes what it wrote and the archive.
    for (const char* obstacle : {"documents/temp_games_bundles", "storage/first_snow/backgrounds"}) {
        stop();
        // Without the stored files the game is back at the shipped set and the snow set is not
        // downloaded, as expectFailure requires.
        fs::remove_all(options.home / "storage");
        start();
        // Placed after the start, because a start clears what a set that is not downloaded has
        // left. The first obstacle stops the saving of the archive, the second comes up in the
        // middle of unpacking.
        writeAtomically(options.home / obstacle, "a file where a folder belongs");
        openChooser();
        tapTile("first_snow");
        expectFailure("IO ERROR ", "not downloaded");
        EXPECT_FALSE(fs::exists(temporaryFolder() / "first_snow.zip"));
        fs::remove(options.home / obstacle);
        expectSecondTryToWork();
    }
}

TEST_F(ChooserTest, AnUnpackingThatRunsOutOfRoomGivesItBackAndTheNextTapDownloadsAgain) {
    start();
    const long downloadsBefore = downloadsOfSnow();
    {
        // The archive lands elsewhere, and half of what it holds fills the set's disk.
        const support::SmallDisk disk(options.home / "storage", zipOf(smallSet).size() / 2);
        // The limit ends with this block when disk is destroyed, so the second try further down
        // has room.
        const std::uintmax_t roomBefore = disk.freeBytes();
        openChooser();
        tapTile("first_snow");
        expectFailure("IO ERROR No space left on device", "not downloaded");
        EXPECT_TRUE(logged("could not be unpacked"));
        EXPECT_EQ(disk.freeBytes(), roomBefore);
        EXPECT_FALSE(fs::exists(options.home / "storage/first_snow"));
        EXPECT_FALSE(fs::exists(temporaryFolder()));
    }
    expectSecondTryToWork();
    // One download for the try that ran out of room and one for the retry; the archive was
    // deleted, so it could not be used again.
    EXPECT_EQ(downloadsOfSnow(), downloadsBefore + 2);
}

// Both are read when the game starts on the set, or switches to it; what cannot be read there is a damage that the
// check after unpacking would have found. A scene list that cannot be read is found before a switch, as a lacking file.
TEST_F(ChooserTest, ASetWhoseThumbnailsOrSceneListIsCutShortLaterIsDamagedWhereItIsRead) {
    for (const auto& [file, inPlay] :
         {std::pair{"data/small.jpg", true}, {"data/sceneData.xml", true}, {"data/small.jpg", false}}) {
        {
            SCOPED_TRACE(std::string(file) + (inPlay ? " of the set in play" : " of another set"));
            start();
            choose("first_snow");
            if (!inPlay)
                choose("mossvale");
            stop();
            const fs::path cut = options.home / "storage/first_snow" / file;
            fs::resize_file(cut, fs::file_size(cut) / 2);

            start();
            const long downloadsBefore = downloadsOfSnow();
            // In both branches one more download is expected: a set in play fails at the start and
            // is fetched at the next choice, another set fails at the first tap and is fetched at
            // the second.
            if (inPlay) {
                // The shipped set stands in before any screen shows the set.
                ASSERT_TRUE(game().waitFor({.text = downloadAlert, .within = "Alert"}));
                EXPECT_EQ(game().screen(), "MainMenu");
                EXPECT_EQ(setInPlay(), "mossvale");
                EXPECT_EQ(Config::inst->selectedBundle->id, "mossvale");
                EXPECT_EQ(game().store("bundles")["bundles_arr"][0]["selected"], true);
                EXPECT_EQ(snow()["status"], "not downloaded");
                EXPECT_FALSE(fs::exists(options.home / "storage/first_snow"));
                game().tapOn({.text = "Close", .within = "Alert"});
                for (const char* page : {"levels", "map"}) {
                    game().page(page);
                    game().wait(2);
                    EXPECT_FALSE(game().findAll({.className = "LevelButton"}).empty()) << page;
                }
                game().page("mainMenu");
                choose("first_snow");
            } else {
                openChooser();
                tapTile("first_snow");
                expectFailure(downloadAlert, "not downloaded");
                EXPECT_FALSE(fs::exists(options.home / "storage/first_snow"));
                expectSecondTryToWork();
            }
            EXPECT_EQ(setInPlay(), "first_snow");
            EXPECT_EQ(downloadsOfSnow(), downloadsBefore + 1);
            EXPECT_EQ(Root::inst->num_levels, 1);
        }
    }
}

TEST_F(ChooserTest, AStartRemovesWhatASetThatIsNotDownloadedLeftBehind) {
    startAndTapSnow();
    ASSERT_TRUE(game().waitFor({.text = "UNPACKING"}));
    // As a kill leaves it once a failed unpacking has stored the set as not downloaded, before the files are gone.
    json list = game().store("bundles")["bundles_arr"];
    // Stopped first, so the running game cannot write its own status over the list stored below.
    stop();
    list[1]["status"] = "not downloaded";
    store("bundles_arr", list, "bundles");
    ASSERT_TRUE(fs::exists(temporaryFolder() / "first_snow.zip"));
    start();
    EXPECT_FALSE(fs::exists(temporaryFolder()));
    EXPECT_FALSE(fs::exists(options.home / "storage/first_snow"));
    choose("first_snow");
    EXPECT_EQ(setInPlay(), "first_snow");
}

TEST_F(ChooserTest, TheArchiveIsSavedOnlyWithThePermissionAndUnderAPlainName) {
    options.settings["storagePermission"] = "deny";
    startAndTapSnow();
    expectFailure("Can't continue without permissions", "not downloaded");

    options.settings["storagePermission"] = "ask";
    const json list = game().store("bundles")["bundles_arr"];
    // An id that climbs out of the storage folder and an address whose last part is no file name.
    // Either must fail before anything is written, as the check for the temporary folder after the
    // loop shows.
    for (const json& change : {json{{"id", "../stores"}}, json{{"url", "https://localhost:47615/.."}}}) {
        json changed = list;
        changed[1].update(change);
        store("bundles_arr", changed, "bundles");
        start();
        openChooser();
        tapTile(changed[1]["id"]);
        expectFailure(downloadAlert, "not downloaded");
    }
    EXPECT_FALSE(fs::exists(temporaryFolder()));

    store("bundles_arr", list, "bundles");
    start();
    choose("first_snow");
    EXPECT_EQ(setInPlay(), "first_snow");
}

TEST_F(ChooserTest, TheTileFollowsAServerThatIsStillBakingUntilTheChooserIsClosed) {
    // A 202 means that the archive is not ready yet, and its body gives the progress. The reported
    // 0.4 appears as 38%, not 40%.
    script([](Response& reply) { reply.status = 202, reply.body = "0.4\n"; });
    startAndTapSnow();
    ASSERT_TRUE(game().waitFor({.text = "DOWNLOADING\n\n38%"}));
    // A tap on another tile while one is busy must start nothing: a single tile still shows the
    // download.
    tapTile("moonlight");
    EXPECT_EQ(game().findAll({.text = "DOWNLOADING"}).size(), 1u);

    game().back();
    EXPECT_TRUE(chooserGoes());
    EXPECT_EQ(snow()["status"], "not downloaded");
    EXPECT_FALSE(game().shows({.className = "Alert"}));
}

TEST_F(ChooserTest, ClosingAbandonsAnUnpackingButNotAnApply) {
    startAndTapSnow();
    ASSERT_TRUE(game().waitFor({.text = "UNPACKING"}));
    game().back();
    ASSERT_TRUE(chooserGoes());
    // The archive was complete, so the status stays at downloaded and the next tap can go straight
    // to unpacking. That archive is then taken away, and the status has to fall back before a
    // retry can fetch it anew.
    EXPECT_EQ(snow()["status"], "downloaded");

    fs::remove_all(temporaryFolder()); // as unpacking another set does
    openChooser();
    tapTile("first_snow");
    expectFailure(downloadAlert, "not downloaded");
    expectSecondTryToWork();

    game().wait(2);
    openChooser();
    tapTile("mossvale");
    ASSERT_TRUE(game().shows({.text = "APPLYING"}));
    // A weak reference, so it does not itself keep the old menu alive. The menu differs after
    // closing because an apply in progress runs on to its end.
    const Weak<Sprite> oldMenu = Root::inst->currentScreen;
    game().back();
    ASSERT_TRUE(chooserGoes());
    EXPECT_EQ(setInPlay(), "mossvale");
    EXPECT_NE(Root::inst->currentScreen.get(), oldMenu.get());
}

TEST_F(ChooserTest, AnApplyThatStopsLeavesThePreviousSetInPlay) {
    start();
    choose("first_snow");
    choose("mossvale");
    // The picture still exists, so the tap passes the check for lacking files and the failure
    // comes in the middle of applying.
    writeAtomically(options.home / "storage/first_snow/startupHD.jpg", "no picture"); // since it was unpacked
    game().wait(2);
    openChooser();
    tapTile("first_snow");
    ASSERT_TRUE(game().waitFor({.text = "BG file can't be read"}));
    game().wait(2.5);
    EXPECT_EQ(setInPlay(), "mossvale");
    EXPECT_EQ(snow()["selected"], false);
    EXPECT_TRUE(Engine::inst->using3DMaps && Root::assets->hasTexture("bg1"));
    EXPECT_DOUBLE_EQ(ui::SoundManager::inst->menuMusic->volume(), 0.4);
}

TEST_F(ChooserTest, AnArchiveThatLacksAFileOfTheSetOrCutsOneShortIsDamagedAndTheNextTapBringsItWhole) {
    // keptFromEnd is the number of bytes cut off the end; 0 stands for half the file. From 1000
    // bytes 0 leaves 500 and 2 leaves 998.
    const auto cutShort = [this](const std::string& name, std::size_t keptFromEnd = 0) {
        return changed(name, [keptFromEnd](auto& entry) {
            entry.bytes.resize(keptFromEnd ? entry.bytes.size() - keptFromEnd : entry.bytes.size() / 2);
        });
    };
    const auto noScenes = changed("data/sceneData.xml", [](auto& entry) { entry.bytes = "<scenes/>"; });
    // The set has one scene, whose thumbnail would be bg0; a description with just bg1 is well
    // formed and yet no use to it.
    const auto otherThumbnail = changed("data/small.xml", [](auto& entry) {
        entry.bytes = R"(<TextureAtlas><SubTexture name="bg1" x="0" y="0" width="99" height="132"/></TextureAtlas>)";
    });
    // The bytes are in the archive, but their path leads out of the set's folder, so they must not
    // count as its background.
    const auto backgroundOutside =
        changed("backgrounds/bg0.jpg", [](auto& entry) { entry.name = "../backgrounds/bg0.jpg"; });
    // A JPEG ends with a two-byte end marker, so the background without its last bytes lacks just
    // that while nearly the whole picture is there.
    const std::pair<const char*, support::ArchiveEntries> archives[] = {
        {"no scene data", without("data/sceneData.xml")},
        {"no scene in the scene data", noScenes},
        {"no start-up picture", without("startupHD.jpg")},
        {"no background", without("backgrounds/bg0.jpg")},
        {"a background only outside the folder", backgroundOutside},
        {"no item pictures", without("scene_items/scene0.png")},
        {"no item places", without("scene_items/scene0.xml")},
        {"no foreground where the scene has one", without("foregrounds/fg0.png")},
        {"a thumbnail description without its picture", without("data/small.jpg")},
        {"thumbnails of other scenes", otherThumbnail},
        {"a background cut short", cutShort("backgrounds/bg0.jpg")},
        {"a background without its last bytes", cutShort("backgrounds/bg0.jpg", 2)},
        {"an item sheet cut short", cutShort("scene_items/scene0.png")},
        {"a foreground cut short", cutShort("foregrounds/fg0.png")},
        {"a thumbnail picture cut short", cutShort("data/small.jpg")},
        {"a start-up picture cut short", cutShort("startupHD.jpg")},
        {"an item sheet that is no picture",
         changed("scene_items/scene0.png", [](auto& entry) { entry.bytes = "PNG"; })}};
    for (const auto& [name, entries] : archives) {
        SCOPED_TRACE(name);
        stop();
        // The previous turn ended with the snow set in play; clearing the storage returns the game
        // to the shipped one.
        fs::remove_all(options.home / "storage");
        offer(zipOf(entries));
        startAndTapSnow();
        expectFailure(downloadAlert, "not downloaded");
        EXPECT_FALSE(fs::exists(options.home / "storage/first_snow"));
        EXPECT_FALSE(fs::exists(temporaryFolder() / "first_snow.zip"));

        offer(zipOf(smallSet));
        expectSecondTryToWork();
        EXPECT_EQ(Root::inst->num_levels, 1);
    }
}

TEST_F(ChooserTest, ASceneWithoutAForegroundNeedsNoForegroundPicture) {
    auto entries = changed("data/sceneData.xml", [](auto& entry) {
        pugi::xml_document sceneData;
        sceneData.load_string(entry.bytes.c_str());
        pugi::xml_node scene = sceneData.document_element().first_child();
        // Searching anew after each removal avoids stepping on from a node that is gone, and ends
        // when no foreground item is left.
        while (const pugi::xml_node foreground = scene.find_child_by_attribute("item", "type", "foreground"))
            scene.remove_child(foreground);
        std::ostringstream text;
        sceneData.save(text);
        entry.bytes = text.str();
    });
    std::erase_if(entries, [](const auto& entry) { return entry.name == "foregrounds/fg0.png"; });
    offer(zipOf(entries));
    start();
    choose("first_snow");
    EXPECT_EQ(setInPlay(), "first_snow");
    EXPECT_FALSE(game().shows({.className = "Alert"}));
}

TEST_F(ChooserTest, ASetUnpackedWithoutAFileItNeedsIsDownloadedAgainAtItsTap) {
    const auto downloads = [this] { return downloadsOfSnow(); };
    start();
    choose("first_snow");
    choose("mossvale");
    // A lost file, unlike a thumbnail picture cut short, is noticed at the tap itself: the set is
    // fetched again in that same tap, with no alert and no second try.
    for (const char* lost : {"backgrounds/bg0.jpg", "data/small.jpg", "data/sceneData.xml"}) {
        SCOPED_TRACE(lost);
        const auto downloadsBefore = downloads();
        fs::remove(options.home / "storage/first_snow" / lost);
        start();
        choose("first_snow");
        EXPECT_EQ(downloads(), downloadsBefore + 1);
        EXPECT_EQ(setInPlay(), "first_snow");
        EXPECT_TRUE(fs::exists(options.home / "storage/first_snow" / lost));
        EXPECT_EQ(snow()["status"], "unpacked");
        choose("mossvale");
    }
    // A whole set switches without a download.
    const auto downloadsBefore = downloads();
    choose("first_snow");
    EXPECT_EQ(downloads(), downloadsBefore);
    EXPECT_EQ(setInPlay(), "first_snow");
}

// A copy of the home, taken while the game runs, is what a kill at that moment leaves.
TEST_F(ChooserTest, AfterAKillAtAnyStepTheJobCanBeFinished) {
    const support::TemporaryFolder copies;
    std::vector<fs::path> homes;
    const auto kill = [&] {
        // homes.size() is read before the new path is added, so the copies are named 0 to 4.
        fs::copy(options.home, homes.emplace_back(copies / std::to_string(homes.size())), fs::copy_options::recursive);
    };
    start();
    kill(); // a download writes nothing until it is whole
    openChooser();
    tapTile("first_snow");
    // The moments follow the order in which the tile shows them. UNPACKING alone is met first, at
    // its beginning, and the copies are taken while the job goes on.
    for (const char* moment : {"UNPACKING", "UNPACKING\n\n64%", "APPLYING", "APPLYING\n\n100%"}) {
        ASSERT_TRUE(game().waitFor({.text = moment})) << moment;
        kill();
    }
    // The first and the third were killed in the middle of a write.
    writeAtomically(homes[0] / "documents/temp_games_bundles/first_snow.zip.a1B2c3", "PK");
    fs::resize_file(homes[2] / "storage/first_snow/data/sceneData.xml", 10);

    for (const fs::path& home : homes) {
        SCOPED_TRACE(home);
        options.home = home;
        start();
        // Even the copy taken at 100% of applying starts on the shipped set, since the choice is
        // not stored by then.
        EXPECT_EQ(setInPlay(), "mossvale");
        choose("first_snow");
        EXPECT_EQ(Root::inst->num_levels, 1);
        EXPECT_EQ(game().store()["numTokens"], 40);
        EXPECT_FALSE(fs::exists(temporaryFolder()));
    }
    // copies is destroyed at the end of this body, before the fixture, so the game has to be
    // stopped while its home still exists.
    stop();
}

} // namespace
} // namespace game
