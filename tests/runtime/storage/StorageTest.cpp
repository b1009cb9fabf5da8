/*
 * Exercises the stores against real files in a temporary folder, including full disks, locked
 * folders, damaged data and killed processes. Stores owns what is held in memory and on disk,
 * while the Store objects are handles that go on working after restart() has replaced it. The
 * usual pattern is to write through a handle, restart, and read again, which shows what really
 * reached the disk. Tests that alter the database themselves first destroy Stores and then restart
 * it. Traced diagnostics are collected in log, so a test can also check what was reported.
 */
#include "runtime/core/Diagnostics.hpp"
#include "runtime/core/Folders.hpp"
#include "runtime/storage/Crypto.hpp"
#include "runtime/storage/ProtectedStorage.hpp"
#include "runtime/storage/Stores.hpp"
#include "runtime/storage/Transaction.hpp"
#include "tests/support/BadDisk.hpp"
#include "tests/support/TemporaryFolder.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace runtime::storage {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// A file that cannot be opened reads as an empty string.
std::string contentsOf(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

using support::FullDisk;

// home is declared first and so destroyed last, after stores.
class StorageTest : public testing::Test, public core::Owner {
protected:
    StorageTest() {
        // The name holds a question mark and a percent escape, which would change the path if it
        // were ever read as a URI.
        folders.stores = home / "sto?res%41";
        folders.keys = home / "keys";
        diagnostics.traced.connect({this, [this](std::string_view line) { log += line; }});
        restart();
    }

    // Whatever was only in memory is lost here. Listeners on the old object go with it and have to
    // be connected again.
    void restart() {
        stores.reset();
        stores.emplace();
    }

    // Joins the bytes of all regular files below home, databases and keys alike, to search them
    // for text that must not be there.
    std::string everyFile() const {
        std::string bytes;
        for (const auto& entry : fs::recursive_directory_iterator(home / ""))
            if (entry.is_regular_file())
                bytes += contentsOf(entry);
        return bytes;
    }

    fs::path file() const { return folders.stores / "stores.db"; }

    support::TemporaryFolder home;
    core::Folders folders;
    core::Diagnostics diagnostics;
    std::optional<Stores> stores;
    Store purse{"purse"};
    Store shelf{"shelf"};
    std::string log;
};

TEST_F(StorageTest, KeepsValuesAndCreatesNothingByLooking) {
    EXPECT_TRUE(purse.empty());
    EXPECT_TRUE(purse.get("coins").is_null());
    EXPECT_FALSE(fs::exists(folders.stores));

    // Keys that strain the storage: an empty one, and one whose quote would end an SQL string if
    // it were pasted into a statement.
    const Json values = {{"coins", 0}, {"", "é"}, {"'); DROP TABLE members; --", {true, {{"deep", 1.5}}}}};
    for (const auto& [key, value] : values.items())
        purse.set(key, value);
    // A store that has been emptied must not be listed among the names.
    shelf.set("gone", 1);
    shelf.clear();
    restart();

    EXPECT_EQ(purse.dump(), values);
    EXPECT_THAT(stores->names(), ElementsAre("purse"));
    EXPECT_EQ(log, "");
}

TEST_F(StorageTest, AKillKeepsAllOfATransactionOrNone) {
    // Runs in the child process of the death test. SIGKILL cannot be caught and no destructor runs
    // after it, so only what was already committed survives.
    const auto buyAndDie = [&](bool finish) {
        restart();
        purse.set("coins", 50);
        // The optional lets the outer transaction be ended before the kill, by a reset.
        std::optional<Transaction> purchase(std::in_place);
        purse.set("coins", 20);
        {
            // The inner transaction ends here, but its end must not commit anything by itself:
            // without finish, the hat has to be missing afterwards.
            const Transaction inner;
            shelf.set("hat", true);
        }
        if (finish)
            purchase.reset();
        std::raise(SIGKILL);
    };
    for (const bool finish : {false, true}) {
        // An open database must not be carried into a forked process, so the parent closes its own
        // first.
        stores.reset();
        EXPECT_EXIT(buyAndDie(finish), testing::KilledBySignal(SIGKILL), "");
        restart();
        EXPECT_EQ(purse.get("coins"), finish ? 20 : 50);
        EXPECT_EQ(shelf.empty(), !finish);
    }
}

TEST_F(StorageTest, AFailedWriteStaysInMemoryAndGoesOutWithTheNext) {
    purse.set("coins", 50);
    {
        const FullDisk full;
        purse.set("coins", 20);
        EXPECT_EQ(purse.get("coins"), 20);
        // The 20 was only in memory, so the restart falls back to the 50 on disk.
        restart();
        EXPECT_EQ(purse.get("coins"), 50);
        purse.set("coins", 30);
    }
    EXPECT_THAT(log, HasSubstr("Could not write"));
    // Writing to another store also carries out the 30 that is still waiting from the full disk.
    shelf.set("hat", true);
    restart();
    EXPECT_EQ(purse.get("coins"), 30);
}

TEST_F(StorageTest, TellsWhyWritesFailAndWhenTheyGoAgain) {
    std::string heard;
    const auto listen = [&] {
        stores->writeFailed.connect({this, [&](Stores::Failure failure) {
                                         heard += failure == Stores::Failure::DeviceFull          ? "full "
                                                  : failure == Stores::Failure::FolderNotWritable ? "locked "
                                                                                                  : "unknown ";
                                     }});
        stores->writesRecovered.connect({this, [&] { heard += "recovered "; }});
    };
    // The expected story: the first write succeeds silently, two writes on the full disk report a
    // failure each, and the fourth reports the recovery. After the restart one write fails on the
    // locked folder and the flush recovers it.
    listen();
    purse.set("coins", 1);
    {
        const FullDisk full;
        purse.set("coins", 2);
        purse.set("coins", 3);
        EXPECT_EQ(stores->failure(), Stores::Failure::DeviceFull);
    }
    purse.set("coins", 4);
    EXPECT_EQ(stores->failure(), std::nullopt);

    restart();
    listen();
    {
        const support::ReadOnlyFolder locked(folders.stores);
        purse.set("coins", 5);
    }
    // No new value is set, so the flush alone has to write the 5 that waits.
    stores->flush();
    restart();
    EXPECT_EQ(purse.get("coins"), 5);
    EXPECT_EQ(heard, "full full recovered locked recovered ");
}

TEST_F(StorageTest, ATransactionThatFailsMidwayLandsWholeWithTheNextWrite) {
    purse.set("coins", 50);
    // Reads through a connection of its own, so it sees what is committed and not what Stores
    // holds in memory.
    const auto onDisk = [&] {
        std::string members;
        Database(file(), Database::Access::Read)
            .run("SELECT store, key FROM members ORDER BY store", {}, [&](Database::Row row) {
                members += std::string(row[0]) + "." + std::string(row[1]);
                members += " ";
            });
        return members;
    };
    {
        // Room for the first pages of the journal, not for all of them.
        const FullDisk nearlyFull(64 << 10);
        // Declared after nearlyFull and so destroyed before it: the commit is tried while the disk
        // is still short of room. The hat's 300,000 bytes do not fit into the 65,536 allowed.
        const Transaction purchase;
        purse.set("coins", 20);
        shelf.set("hat", std::string(300'000, 'x'));
    }
    EXPECT_THAT(log, HasSubstr("Could not write"));
    EXPECT_EQ(onDisk(), "purse.coins ");
    EXPECT_EQ(purse.get("coins"), 20);

    stores->flush();
    EXPECT_EQ(onDisk(), "purse.coins shelf.hat ");
    restart();
    EXPECT_EQ(purse.get("coins"), 20);
    EXPECT_EQ(shelf.get("hat").get<std::string>().size(), 300'000u);
}

TEST_F(StorageTest, UnreadableFilesAreMovedAsideAndNeverOverwritten) {
    fs::create_directories(folders.stores);
    const std::string garbage[] = {std::string(5000, 'a'), std::string(5000, 'b')};
    for (const std::string& bytes : garbage) {
        // The database is closed before its file is overwritten. The second round overwrites the
        // new database that the first one left, so each round has to find a free name, damaged-1
        // and then damaged-2.
        stores.reset();
        std::ofstream(file()) << bytes;
        restart();
        EXPECT_TRUE(purse.empty());
        purse.set("coins", 5);
    }
    restart();
    EXPECT_EQ(purse.get("coins"), 5);
    EXPECT_EQ(contentsOf(file().string() + ".damaged-1"), garbage[0]);
    EXPECT_EQ(contentsOf(file().string() + ".damaged-2"), garbage[1]);
    EXPECT_THAT(log, HasSubstr("moved aside"));
}

TEST_F(StorageTest, AnUnreadableMemberCostsNoOther) {
    purse.set("coins", 5);
    // One text is malformed, the other is well formed but nested 100,000 deep, which would exhaust
    // the stack of a parser that recurses without a limit.
    for (const std::string& text : {std::string("{oops"), std::string(100'000, '[') + std::string(100'000, ']')}) {
        stores.reset();
        // The row is gone from purse after each restart, so the same key can be inserted again in
        // the next round.
        Database(file(), Database::Access::Write).run("INSERT INTO members VALUES ('purse', 'bad', ?)", {text});
        restart();
        EXPECT_EQ(purse.dump(), Json({{"coins", 5}}));
    }
    // The unreadable text is kept as a plain string in a store of its own.
    EXPECT_EQ(Store("purse.damaged-1").get("bad"), "{oops");
}

TEST_F(StorageTest, ANumberBeyondADoubleReadsAsTheLargestOfItsSign) {
    purse.set("coins", 5);
    stores.reset();
    Database(file(), Database::Access::Write)
        .run("UPDATE members SET value = ? WHERE key = 'coins'",
             {R"({"big": [1e309, -0.00012e400, 1)" + std::string(400, '0') +
              R"(], "small": 1e-400, "text": "1e309\"9e999"})"});
    restart();
    constexpr double largest = std::numeric_limits<double>::max();
    // A double ends near 1.8e308, so 1e309, -1.2e396 and a one with 400 zeros all become the
    // largest value with their sign. 1e-400 is too small and becomes 0. The digits inside the
    // string look like such numbers, even after an escaped quote, and have to stay untouched.
    EXPECT_EQ(purse.get("coins"),
              Json({{"big", {largest, -largest, largest}}, {"small", 0.0}, {"text", "1e309\"9e999"}}));
    EXPECT_THAT(log, Not(HasSubstr("moved aside")));
}

TEST_F(StorageTest, ScrubbingLeavesNoTraceOfEarlierValues) {
    purse.set("password", "first-secret");
    purse.set("password", "second-secret");
    // Proves that overwriting alone leaves the earlier value in the files, without which the check
    // after the scrub would show nothing.
    ASSERT_THAT(everyFile(), HasSubstr("first-secret"));
    purse.scrub("password");
    EXPECT_THAT(everyFile(), Not(HasSubstr("-secret")));
}

TEST_F(StorageTest, SecretsOpenOnlyUnalteredAndWithTheirKey) {
    ProtectedStorage secrets;
    ASSERT_TRUE(secrets.set("login", "open sesame"));
    restart();
    EXPECT_EQ(secrets.get("login"), "open sesame");
    EXPECT_THAT(everyFile(), Not(HasSubstr("sesame")));
    const fs::path key = folders.keys / "protected.key";
    EXPECT_EQ(fs::status(key).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    Store raw("protected");
    std::string sealed = raw.get("login");
    // A sealed value belongs to its name: the same bytes under another name do not open.
    raw.set("renamed", sealed);
    EXPECT_EQ(secrets.get("renamed"), std::nullopt);
    // Swaps the last character for one that surely differs, so a single altered digit is enough to
    // refuse the value.
    sealed.back() = sealed.back() == '0' ? '1' : '0';
    raw.set("login", sealed);
    EXPECT_EQ(secrets.get("login"), std::nullopt);

    secrets.set("login", "open sesame");
    // Opening the stream truncates the key file, which leaves a key of the wrong length. Reading
    // then fails, but the next set has to work again.
    std::ofstream(key) << "short";
    EXPECT_EQ(secrets.get("login"), std::nullopt);
    secrets.set("login", "");
    // An empty secret is a value and differs from nullopt, the answer for one that cannot be
    // opened.
    EXPECT_EQ(secrets.get("login"), "");
}

TEST(Md5, MatchesTheStandardVectors) {
    EXPECT_EQ(md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

} // namespace
} // namespace runtime::storage
