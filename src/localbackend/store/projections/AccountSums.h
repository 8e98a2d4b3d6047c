#pragma once

#include "localbackend/store/projections/Projection.h"
#include "localbackend/store/projections/SumChanges.h"

#include <optional>
#include <vector>

namespace fenlark::localbackend {

class LocalDocumentStore;

// What each account's transactions come to, kept on every write (document_sums), so that a
// balance costs one row per account however long its history: how many there are, their amounts
// in whole cents, and how many amounts are not whole cents (whose sum only the documents give).
// Follows the transactions' household, account and amount.
class AccountSums final : public Projection
{
public:
    struct Sum {
        QString account;
        qint64 rows = 0;
        qint64 cents = 0;
        qint64 odd = 0;
    };
    // The sums of the query's accounts: it names the household, the accounts left out and may
    // name one account (`where` on the account key); its other keys are not followed.
    static std::vector<Sum> read(const LocalDocumentStore &store, const DocumentQuery &query);
    // One document's part in a kept sum: its whole cents, or one odd amount.
    struct Share {
        qint64 cents = 0;
        qint64 odd = 0;
    };
    static Share shareOf(const std::optional<double> &amount);
    // Whether an amount is a whole number of cents, so that its sum can be kept exactly.
    static bool isWholeCents(double amount);

    bool follows(const QString &table) const override;
    KeyColumns columns() const override;
    std::vector<const char *> schema() const override;
    std::vector<const char *> tables() const override;
    // A transaction's changes are added up per account and written at `flush`.
    std::optional<SqliteError> update(SqliteConnection &db, const DocumentChange &change) override;
    std::optional<SqliteError> flush(SqliteConnection &db) override;
    void discard() override;
    std::optional<SqliteError> rebuild(SqliteConnection &db) override;

private:
    SumChanges m_changes;
};

} // namespace fenlark::localbackend
