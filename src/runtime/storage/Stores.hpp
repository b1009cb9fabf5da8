#pragma once

#include "runtime/core/Service.hpp"
#include "runtime/core/Signal.hpp"
#include "runtime/storage/Database.hpp"
#include "runtime/storage/Store.hpp"

#include <map>
#include <optional>
#include <set>
#include <vector>

namespace runtime::storage {

/// All persistent stores, in memory and in one SQLite file in `Folders::stores`, so that a transaction can span
/// several. They are read and changed through `Store`.
///
/// Nothing here throws. What cannot be read is moved aside and logged. A write that fails is logged and told, stays in
/// memory and is tried again with the next, and with `flush`.
class Stores : public core::Service<Stores> {
public:
    /// Why changes could not go to disk, as far as the system says.
    enum class Failure { Unknown, DeviceFull, FolderNotWritable };

    Stores();

    /// The stores that hold anything.
    std::vector<std::string> names() const;

    /// Writes what waits in memory, unless a transaction is open. The host calls it when the application is suspended
    /// and when it ends.
    void flush();
    /// Why the last write failed; none once one has succeeded.
    std::optional<Failure> failure() const { return failure_; }

    /// Raised just before changes go to disk, for tools. Its listeners must change no store.
    core::Signal<> writing;
    /// Raised by every write that fails. Its listeners must change no store.
    core::Signal<Failure> writeFailed;
    /// Raised by the first write that succeeds after one that failed: nothing waits in memory any more.
    core::Signal<> writesRecovered;

private:
    friend class Store;
    friend class Transaction;

    /// JSON texts by key.
    using Members = std::map<std::string, std::string>;

    const Members& members(const std::string& store) const;
    void change(const std::string& store, const std::string& key, std::optional<std::string> text);

    void load();
    void read(Database::Access access);
    void moveFileAside(const std::string& reason);
    void moveDamagedMembersAside();

    void openForWriting();
    void writeChanges();
    void scrubFiles();

    std::filesystem::path file_;
    std::map<std::string, Members> stores_;
    /// Store and key of each member that differs from the disk.
    std::set<std::pair<std::string, std::string>> changed_;
    std::optional<Database> database_;
    std::optional<Failure> failure_;
    int openTransactions_ = 0;
    bool scrubDue_ = false;
    /// The file could be neither read nor moved, so it must not be written.
    bool fileInTheWay_ = false;
};

} // namespace runtime::storage
