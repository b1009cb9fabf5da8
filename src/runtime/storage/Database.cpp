/*
 * Opens SQLite files and runs statements on them, turning result codes into exceptions. Each run
 * prepares, binds, steps and finalises its own statement, so nothing is kept between runs but the
 * connection. Rows reach the callback as views into SQLite's memory.
 */
#include "runtime/storage/Database.hpp"

#include <fmt/core.h>
#include <sqlite3.h>

#include <vector>

namespace runtime::storage {
namespace {

std::string uriOf(const std::filesystem::path& file, Database::Access access) {
    std::string uri = "file://";
    for (const char letter : std::filesystem::absolute(file).string())
        uri +=
            letter == '%' || letter == '?' || letter == '#' ? fmt::format("%{:02X}", letter) : std::string(1, letter);
    if (access == Database::Access::ReadWithoutIndexFile)
        return uri + "?vfs=unix-none";
    return access == Database::Access::ReadWithoutJournal ? uri + "?immutable=1" : uri;
}

std::string_view textOf(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string_view(text, sqlite3_column_bytes(statement, column)) : std::string_view();
}

} // namespace

Database::Database(const std::filesystem::path& file, Access access) : connection_(nullptr, sqlite3_close) {
    const int mode = access == Access::Write ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(uriOf(file, access).c_str(), &connection, mode | SQLITE_OPEN_URI, nullptr);
    // SQLite may hand out a connection even when opening fails. Owning it before the check lets it
    // be closed, and lets the check read its message.
    connection_.reset(connection);
    check(result);
    // Exclusive locking has to be set before the first read for SQLite to do without shared
    // memory.
    if (access == Access::ReadWithoutIndexFile)
        run("PRAGMA locking_mode = EXCLUSIVE");
}

void Database::run(const char* statement, std::initializer_list<std::string_view> parameters,
                   const std::function<void(Row)>& onRow) {
    sqlite3_stmt* prepared = nullptr;
    check(sqlite3_prepare_v2(connection_.get(), statement, -1, &prepared, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finaliser(prepared, sqlite3_finalize);

    int place = 0;
    // SQLite does not copy the text, which must outlive the statement. An empty view may hold a
    // null pointer, which would bind NULL instead of an empty text.
    for (const std::string_view text : parameters)
        check(sqlite3_bind_text64(prepared, ++place, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                                  SQLITE_UTF8));

    std::vector<std::string_view> row(sqlite3_column_count(prepared));
    int result = SQLITE_OK;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
        // The views hold only until the next step, so a callback must copy what it keeps.
        for (std::size_t column = 0; column < row.size(); ++column)
            row[column] = textOf(prepared, static_cast<int>(column));
        if (onRow)
            onRow(row);
    }
    check(result);
}

void Database::check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_DONE)
        return;
    sqlite3* connection = connection_.get();
    throw DatabaseError(sqlite3_errmsg(connection), connection ? sqlite3_extended_errcode(connection) : result,
                        connection ? sqlite3_system_errno(connection) : 0);
}

} // namespace runtime::storage
