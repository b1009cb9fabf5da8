#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;

namespace runtime::storage {

class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const std::string& what, int code = 0, int systemError = 0)
        : std::runtime_error(what), code(code), systemError(systemError) {}

    /// SQLite's extended result code, 0 where there is none.
    int code;
    /// The errno of the system call that failed, 0 where there was none.
    int systemError;
};

/// A connection to an SQLite file. Every failure is a `DatabaseError`. Closing rolls an open transaction back.
class Database {
public:
    enum class Access {
        /// Creates the file when it is missing.
        Write,
        Read,
        /// Keeps the index of the journal in memory, for a disk with no room for it.
        ReadWithoutIndexFile,
        /// Reads the main file alone and creates nothing beside it, for a folder that cannot be written.
        ReadWithoutJournal,
    };
    using Row = std::span<const std::string_view>;

    Database(const std::filesystem::path& file, Access access);

    /// Runs one statement with `parameters` bound to its question marks.
    void run(const char* statement, std::initializer_list<std::string_view> parameters = {},
             const std::function<void(Row)>& onRow = {});

private:
    void check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

} // namespace runtime::storage
