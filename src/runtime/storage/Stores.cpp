/*
 * Holds all stores in memory as JSON text and carries changes over to one SQLite file.
 * Construction loads the file and then moves aside the members that cannot be used. A change
 * alters memory first, notes its store and key, and flushes unless a transaction is open. The
 * flush writes the present text of every noted key in one SQLite transaction. Notes are cleared
 * only after the commit, so what failed to be written is tried again by the next flush.
 */
#include "runtime/storage/Stores.hpp"

#include "runtime/core/Diagnostics.hpp"
#include "runtime/core/Folders.hpp"
#include "runtime/storage/Files.hpp"
#include "runtime/storage/Transaction.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <sqlite3.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <limits>
#include <regex>

namespace runtime::storage {
namespace {

constexpr int deepestNesting = 64;
/// Stores with this in their name hold what was moved aside.
constexpr std::string_view damagedMark = ".damaged-";

/// Whether `text` is JSON that can be copied and printed without exhausting the stack.
bool isSound(const std::string& text) {
    // The parser only drops a nested value that the callback refuses and still returns the rest,
    // so the depth needs a flag of its own. Once false, it stays false.
    bool shallow = true;
    const auto watchDepth = [&](int depth, Json::parse_event_t, const Json&) {
        return shallow = shallow && depth <= deepestNesting;
    };
    return !Json::parse(text, watchDepth, false).is_discarded() && shallow;
}

/// Whether a number of JSON's form is beyond what a double holds: too large, not too small.
bool isBeyondDoubles(std::string_view number) {
    double value = 0;
    const char* end = number.data() + number.size();
    // A number such as 1e-400 is reported as out of range just like 1e400.
    if (std::from_chars(number.data(), end, value).ec != std::errc::result_out_of_range)
        return false;
    // Out of range either way: the place of the first digit that is not 0 tells which.
    const std::size_t exponentAt = number.find_first_of("eE");
    long exponent = 0;
    if (exponentAt != std::string_view::npos) {
        // `from_chars` reads a minus sign but no plus sign, which is therefore skipped.
        const char* digits = number.data() + exponentAt + 1 + (number[exponentAt + 1] == '+');
        // The exponent itself may overflow a long; its sign then decides.
        if (std::from_chars(digits, end, exponent).ec == std::errc::result_out_of_range)
            return *digits != '-';
    }
    // The digits without sign and exponent. Without an exponent the count is close to `npos`, and
    // `substr` stops at the end of the text.
    const std::string_view mantissa = number.substr(number[0] == '-', exponentAt - (number[0] == '-'));
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_not_of("0.");
    if (first == std::string_view::npos)
        return false;
    // The first digit stands at 10 to the power of `exponent` + `shift`.
    const long shift = first < point ? static_cast<long>(point - first - 1) : -static_cast<long>(first - point);
    // For "250e306" the first digit has a shift of 2, and 306 > -2 means too large. For "1e-400"
    // the shift is 0, and -400 > 0 fails, so it is too small. Comparing with 10 to the power of 0
    // is enough, as the number is known to be out of range.
    return exponent > -shift;
}

/// `text` with every number beyond what a double holds, as one written by hand may be, written as the largest double
/// of its sign, and the rest as it stands. A reader of whole numbers takes that as the largest it gives back.
std::string withNumbersWithinDoubles(const std::string& text) {
    static const std::regex numberForm(R"(-?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?)");
    const std::string largest = Json(std::numeric_limits<double>::max()).dump();
    std::string result;
    bool inText = false;
    for (std::size_t at = 0; at < text.size();) {
        const char next = text[at];
        if (inText || next == '"') {
            // A backslash is taken together with the letter after it, so an escaped quote does not
            // end the string.
            const std::size_t length = inText && next == '\\' && at + 1 < text.size() ? 2 : 1;
            inText = inText ? next != '"' : true;
            result.append(text, at, length);
            at += length;
        } else if (next == '-' || (next >= '0' && next <= '9')) {
            const std::size_t end = std::min(text.find_first_not_of("+-.0123456789eE", at), text.size());
            const std::string number = text.substr(at, end - at);
            // A run such as "1-2" does not have the form of a number and is copied unchanged,
            // which leaves its refusal to the parser.
            const bool beyond = std::regex_match(number, numberForm) && isBeyondDoubles(number);
            // "[-1e999]" becomes "[-1.7976931348623157e+308]".
            result += beyond ? (next == '-' ? "-" : "") + largest : number;
            at = end;
        } else {
            result += next;
            ++at;
        }
    }
    return result;
}

/// Why a call failed that set `errno` to `error`, or none when that does not tell.
std::optional<Stores::Failure> failureOfSystemError(int error) {
    using enum Stores::Failure;
    switch (error) {
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
        return DeviceFull;
    case EACCES:
    case EPERM:
    case EROFS:
        return FolderNotWritable;
    default:
        return std::nullopt;
    }
}

/// What writing a byte into the folder says of it, for a failure whose cause SQLite has lost on the way.
std::optional<Stores::Failure> probe(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / "stores.probe";
    errno = 0;
    std::FILE* stream = std::fopen(file.string().c_str(), "wb");
    // `fputc` may only fill the buffer; it is the flush that hands the byte to the system and
    // meets a full disk.
    const bool wrote = stream && std::fputc(0, stream) != EOF && std::fflush(stream) == 0;
    // Saved before closing and removing the file can overwrite it.
    const int error = errno;
    if (stream)
        std::fclose(stream);
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    return wrote ? std::nullopt : failureOfSystemError(error);
}

Stores::Failure failureOf(const std::exception& error, const std::filesystem::path& folder) {
    using enum Stores::Failure;
    if (const auto* system = dynamic_cast<const std::system_error*>(&error))
        return failureOfSystemError(system->code().value()).value_or(Unknown);
    const auto* database = dynamic_cast<const DatabaseError*>(&error);
    if (!database)
        return Unknown;
    // The system's own error comes first, since it tells more than SQLite's code.
    if (const auto failure = failureOfSystemError(database->systemError))
        return *failure;
    // The low byte of an extended code is its primary code: 778, a failed write, gives 10, which
    // is `SQLITE_IOERR`.
    switch (database->code & 0xff) {
    case SQLITE_FULL:
        return DeviceFull;
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
        return FolderNotWritable;
    case SQLITE_IOERR:
        return probe(folder).value_or(Unknown);
    default:
        return Unknown;
    }
}

} // namespace

Stores::Stores() : file_(core::Folders::current().stores / "stores.db") {
    load();
    moveDamagedMembersAside();
}

std::vector<std::string> Stores::names() const {
    std::vector<std::string> names;
    // Removing the last member leaves an empty store in the map, which counts as no store here.
    for (const auto& [name, members] : stores_)
        if (!members.empty() && name.find(damagedMark) == std::string::npos)
            names.push_back(name);
    return names;
}

const Stores::Members& Stores::members(const std::string& store) const {
    static const Members none;
    const auto found = stores_.find(store);
    return found == stores_.end() ? none : found->second;
}

void Stores::change(const std::string& store, const std::string& key, std::optional<std::string> text) {
    Members& members = stores_[store];
    const auto found = members.find(key);
    // Storing the same text again, or removing what is not there, notes no change. Past this test,
    // a removal has a member to erase.
    if (text != (found == members.end() ? std::nullopt : std::optional(found->second))) {
        if (text)
            members[key] = std::move(*text);
        else
            members.erase(found);
        changed_.emplace(store, key);
    }
    // Called even when nothing changed, which gives earlier changes that failed another try.
    flush();
}

void Stores::flush() {
    if (openTransactions_ > 0 || (changed_.empty() && !scrubDue_))
        return;
    writing.emit();
    try {
        openForWriting();
        writeChanges();
        if (scrubDue_)
            scrubFiles();
    } catch (const std::exception& error) {
        // Closing rolls back what the transaction had written, so the next write begins it again whole.
        database_.reset();
        core::trace(fmt::format("Could not write the stores to {}: {}", file_.string(), error.what()));
        failure_ = failureOf(error, file_.parent_path());
        writeFailed.emit(*failure_);
        return;
    }
    // Recovery is announced once, by the first successful write after a failure.
    if (std::exchange(failure_, std::nullopt))
        writesRecovered.emit();
}

void Stores::load() {
    std::error_code ignored;
    if (!std::filesystem::exists(file_, ignored))
        return;
    std::string reason;
    using enum Database::Access;
    // Each way of opening needs less from the folder than the one before it. The next is tried
    // only when reading fails.
    for (const auto access : {Read, ReadWithoutIndexFile, ReadWithoutJournal}) {
        try {
            read(access);
            return;
        } catch (const DatabaseError& error) {
            // Drops the rows that were read before the failure, so that the next attempt starts
            // from nothing.
            stores_.clear();
            reason = error.what();
        }
    }
    moveFileAside(reason);
}

void Stores::read(Database::Access access) {
    Database database(file_, access);
    // A sound file answers with the single row "ok".
    database.run("PRAGMA quick_check(1)", {}, [](Database::Row row) {
        if (row[0] != "ok")
            throw DatabaseError("the file is damaged");
    });
    bool blank = true; // the process ended between making the file and its first write
    // Without this test, a file that has no table yet would fail the next query and be moved aside
    // as damaged.
    database.run("SELECT name FROM sqlite_schema", {}, [&](Database::Row) { blank = false; });
    if (!blank)
        database.run("SELECT store, key, value FROM members", {},
                     [&](Database::Row row) { stores_[std::string(row[0])][std::string(row[1])] = row[2]; });
}

void Stores::moveFileAside(const std::string& reason) {
    const auto aside = moveAside(file_);
    // While this is set, `openForWriting` refuses, so the unreadable file is not written to and
    // changes stay in memory.
    fileInTheWay_ = !aside;
    core::trace(fmt::format("Could not read the stores in {} ({}): {}", file_.string(), reason,
                            aside ? "moved aside to " + aside->filename().string() : "left as they are"));
    if (!aside)
        return;
    std::error_code ignored;
    // The journal belongs to the file that was moved and has to keep matching its name. Left
    // behind, it would lie beside the next database made under the old name.
    for (const char* journal : {"-wal", "-shm"})
        std::filesystem::rename(file_.string() + journal, aside->string() + journal, ignored);
}

void Stores::moveDamagedMembersAside() {
    // Holds back the flush, so that a member's copy and its removal are written together.
    const Transaction transaction;
    for (const std::string& store : names()) {
        std::string aside;
        // Looks for the first number whose store has no members, so that earlier damaged values
        // are not overwritten.
        for (int number = 1; aside.empty() || !members(aside).empty(); ++number)
            aside = fmt::format("{}{}{}", store, damagedMark, number);
        // A copy, because `change` erases from the store during the walk.
        for (const auto& [key, text] : Members(members(store))) {
            if (isSound(text))
                continue;
            // Kept as it stands on disk until the game writes the member again.
            if (std::string readable = withNumbersWithinDoubles(text); isSound(readable)) {
                // Assigned directly and not through `change`, so the key is not noted for writing.
                stores_[store][key] = std::move(readable);
                continue;
            }
            core::trace(fmt::format("Could not read '{}' in the store '{}': moved aside to '{}'", key, store, aside));
            // The damaged text is wrapped as a JSON string, which makes the member valid JSON that
            // `Store::get` can parse.
            change(aside, key, Json(text).dump(-1, ' ', false, Json::error_handler_t::replace));
            change(store, key, std::nullopt);
        }
    }
}

void Stores::openForWriting() {
    if (database_)
        return;
    if (fileInTheWay_)
        throw DatabaseError("an unreadable file is in the way");
    std::filesystem::create_directories(file_.parent_path());
    // If a statement below fails, `flush` closes the connection again, so one that is only half
    // set up is not used later.
    database_.emplace(file_, Database::Access::Write);
    database_->run("PRAGMA journal_mode = WAL");
    // In WAL mode, this level syncs the journal at every commit; a lower one could lose the last
    // commits in a loss of power.
    database_->run("PRAGMA synchronous = FULL");
    // Deleted content is overwritten with zeros instead of staying in free pages.
    database_->run("PRAGMA secure_delete = ON");
}

void Stores::writeChanges() {
    // Takes the write lock at once, so a competing writer is met here and not halfway through the
    // changes.
    database_->run("BEGIN IMMEDIATE");
    database_->run("CREATE TABLE IF NOT EXISTS members"
                   " (store TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, PRIMARY KEY (store, key))");
    for (const auto& [store, key] : changed_) {
        // Looks up the value as it is now: a key set three times is written once, and one set and
        // then removed becomes a deletion.
        const Members& current = members(store);
        if (const auto found = current.find(key); found != current.end())
            database_->run("INSERT OR REPLACE INTO members VALUES (?, ?, ?)", {store, key, found->second});
        else
            database_->run("DELETE FROM members WHERE store = ? AND key = ?", {store, key});
    }
    database_->run("COMMIT");
    changed_.clear();
}

void Stores::scrubFiles() {
    // Rebuilds the file without its free pages. SQLite refuses this inside a transaction, so it
    // has to follow the commit.
    database_->run("VACUUM");
    // In WAL mode the rebuilt pages go to the journal first. The checkpoint copies them into the
    // main file and cuts the journal, with the older values in it, to nothing.
    database_->run("PRAGMA wal_checkpoint(TRUNCATE)");
    // Cleared last: if a statement above throws, the next flush scrubs again.
    scrubDue_ = false;
}

} // namespace runtime::storage
