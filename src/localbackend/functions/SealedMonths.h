#pragma once

#include <QHash>
#include <QJsonObject>
#include <QSet>
#include <QString>

#include <vector>

namespace fenlark::localbackend {

class LocalDocumentStore;

// The months no write may change: those the household sealed, for every account, and each
// account's months closed by a reconciliation, for that account alone. A transaction of one of
// them keeps what it was closed with.
class SealedMonths
{
public:
    // What the household's store holds now.
    static SealedMonths read(const LocalDocumentStore &db, const QString &household);

    // Whether `month` ("yyyy-MM") is closed for `accountId` ("" counts for no account).
    bool contains(const QString &accountId, const QString &month) const;
    // The transaction's own account and month (its date's, for a row without one).
    bool contains(const QJsonObject &transaction) const;
    // The months sealed for the whole household.
    const QSet<QString> &householdMonths() const { return m_household; }
    // Each account's closed months, as "accountId yyyy-MM" keys (accountMonthKey).
    std::vector<QString> accountMonthKeys() const;
    // The months closed for `accountId` alone.
    QSet<QString> accountMonths(const QString &accountId) const { return m_byAccount.value(accountId); }
    static QString accountMonthKey(const QString &accountId, const QString &month) { return accountId + u' ' + month; }

private:
    QSet<QString> m_household;
    QHash<QString, QSet<QString>> m_byAccount;
};

// A transaction's month: its "month", else its date's.
QString monthOfTransaction(const QJsonObject &transaction);

} // namespace fenlark::localbackend
