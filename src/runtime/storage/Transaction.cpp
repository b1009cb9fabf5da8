/*
 * Keeps the count of open transactions, lowering it before the flush, which writes nothing while
 * one is open.
 */
#include "runtime/storage/Transaction.hpp"

#include "runtime/storage/Stores.hpp"

namespace runtime::storage {

Transaction::Transaction() {
    ++Stores::current().openTransactions_;
}

Transaction::~Transaction() {
    --Stores::current().openTransactions_;
    Stores::current().flush();
}

} // namespace runtime::storage
