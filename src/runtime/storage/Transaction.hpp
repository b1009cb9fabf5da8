#pragma once

namespace runtime::storage {

/// While one exists, changes to any store wait in memory. When the outermost one ends they reach the disk together
/// or not at all:
///
///     const Transaction purchase;
///     storage.cacheNumTokens(coins - price);
///     storage.unlockAvatar(avatar);
class Transaction {
public:
    Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();
};

} // namespace runtime::storage
