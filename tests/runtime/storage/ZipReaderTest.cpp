/*
 * Writes one small archive with libzip and reads it back with ZipReader, first intact and then
 * with limits set too low or bytes altered. The constructor of the fixture fixes the order of the
 * four entries, and the tests address them by that index. damage() changes the archive on disk for
 * good, so its effects add up within a test.
 */
#include "runtime/storage/ZipReader.hpp"
#include "tests/support/TemporaryFolder.hpp"

#include <gtest/gtest.h>
#include <zip.h>

#include <fstream>

namespace runtime::storage {
namespace {

class ZipReaderTest : public testing::Test {
protected:
    ZipReaderTest() {
        zip_t* archive = zip_open(file.c_str(), ZIP_CREATE, nullptr);
        // libzip keeps the pointer and reads the bytes only in zip_close, so they have to live
        // until then.
        const auto add = [&](const char* name, std::string_view bytes) {
            return zip_file_add(archive, name, zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
        };
        add("data/big", big);
        zip_dir_add(archive, "data", 0);
        // The high 16 bits of the attributes hold the Unix mode, here that of a symbolic link. The
        // content of such an entry is its target.
        zip_file_set_external_attributes(archive, add("link", "/etc"), 0, ZIP_OPSYS_UNIX, 0120777u << 16);
        // Stored without compression, so that damage() can find the text in the archive.
        zip_set_file_compression(archive, add("plain", "plain text"), ZIP_CM_STORE, 0);
        zip_close(archive);
    }

    /// Overwrites the bytes that lie `offset` behind the first `marker`.
    void damage(std::string_view marker, std::size_t offset, std::string_view replacement) {
        std::ifstream stream(file, std::ios::binary);
        std::string bytes(std::istreambuf_iterator<char>(stream), {});
        bytes.replace(bytes.find(marker) + offset, replacement.size(), replacement);
        std::ofstream(file, std::ios::binary) << bytes;
    }

    support::TemporaryFolder folder;
    const std::filesystem::path file = folder / "set.zip";
    const std::string big = std::string(0x10010, 'x');
};

TEST_F(ZipReaderTest, ReadsEntriesInOrderAndTellsTheirKinds) {
    ZipReader reader(file);
    ASSERT_EQ(reader.entries().size(), 4u);
    EXPECT_EQ(reader.entries()[0].name, "data/big");
    EXPECT_EQ(reader.entries()[0].kind, ZipEntry::Kind::File);
    EXPECT_EQ(reader.entries()[1].kind, ZipEntry::Kind::Folder);
    EXPECT_EQ(reader.entries()[2].kind, ZipEntry::Kind::Link);
    EXPECT_EQ(reader.read(0), big);
    EXPECT_EQ(reader.read(1), "");
    EXPECT_EQ(reader.read(3), "plain text");
}

TEST_F(ZipReaderTest, RefusesWhatIsTooLargeOrDamaged) {
    // Each limit is just too low on its own: there are four entries, the big one has 65,552 bytes,
    // and the ten bytes of plain text alone exceed the five left in the total.
    for (const ZipLimits limits : {ZipLimits{.entries = 3}, {.entryBytes = 1000}, {.totalBytes = big.size() + 5}})
        EXPECT_THROW(ZipReader(file, limits), ZipError);

    // The length stays the same, so only the checksum can tell.
    damage("plain text", 0, "P");
    EXPECT_THROW(ZipReader(file).read(3), ZipError);

    constexpr std::size_t thirdByteOfSize = 26;
    // The marker opens the first record of the central directory. Its uncompressed size starts at
    // byte 24, lowest byte first, so clearing byte 26 turns 0x10010 into 0x10.
    damage("PK\1\2", thirdByteOfSize, std::string(1, '\0')); // the big entry now claims 16 bytes
    EXPECT_THROW(ZipReader(file).read(0), ZipError);

    // The directory of an archive lies at its end and is lost by the cut.
    std::filesystem::resize_file(file, 100);
    EXPECT_THROW(ZipReader{file}, ZipError);
    EXPECT_THROW(ZipReader(folder / "missing.zip"), ZipError);
}

} // namespace
} // namespace runtime::storage
