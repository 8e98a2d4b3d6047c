#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace fenlark::localbackend {

class LocalDocumentStore;
struct CallContext;
struct FunctionFailure;

// The months no write may change, and the one place that says what a write may do to them.
//
// A month is sealed for the household (its monthly close) or for one account (the account's
// reconciliation of it closed). Each seal keeps the figures it was closed with: every account's
// balance at the month's end and its transactions in it, the month's savings contributions,
// debt payments and budgets. A household's close holds the accounts it was closed with; an
// account added later is not sealed in it.
//
// What a write may do:
// - Anything dated inside a sealed month (a transaction, a recorded value, a contribution, a
//   payment, a budget, a carry-over reaching it) is refused with MONTH_CLOSED.
// - A write dated before it, or none (a transaction of an open month, an opening balance, an
//   account added with its history, the bank's history of a new account) lands: the month's
//   closing figures move with it, and the month is reported drifted until it is closed again.
class SealedMonths
{
public:
    // What the household's store holds now.
    static SealedMonths read(const LocalDocumentStore &db, const QString &household);
    // Changes whenever what `read` reads may have changed.
    static std::uint64_t version(const LocalDocumentStore &db);

    // Whether `month` ("yyyy-MM") is closed for `accountId` ("" counts for no account).
    bool contains(const QString &accountId, const QString &month) const;
    // The transaction's own account and month (its date's, for a row without one).
    bool contains(const QJsonObject &transaction) const;
    // The months the household sealed (for the accounts they hold).
    const QSet<QString> &householdMonths() const { return m_household; }
    // Each account's closed months, as "accountId yyyy-MM" keys (accountMonthKey).
    std::vector<QString> accountMonthKeys() const;
    // The months closed for `accountId` alone.
    QSet<QString> accountMonths(const QString &accountId) const { return m_byAccount.value(accountId); }
    static QString accountMonthKey(const QString &accountId, const QString &month) { return accountId + u' ' + month; }

    // The household's latest sealed month ("" with none) and how many months in a row up to it
    // are sealed.
    QString sealedThrough() const;
    int sealedStreak() const;

    // ---- what a write may do ----
    // MONTH_CLOSED when the month of `day` ("yyyy-MM-dd") is closed for the account ("" : for
    // the household alone). `what` ends the sentence "January 2025 is closed, so …".
    std::optional<FunctionFailure> refuseDay(const QString &accountId, const QString &day, const QString &what) const;
    std::optional<FunctionFailure> refuseMonth(const QString &accountId, const QString &month, const QString &what) const;
    // The same for a budget of `month`, and for a carry-over that brings a budget of `from`
    // on into the months after it (within `reach` months): sealed for the household.
    std::optional<FunctionFailure> refuseBudget(const QString &month, const QString &what) const;
    std::optional<FunctionFailure> refuseCarryOver(const QString &from, int reach, const QString &what) const;

    // ---- figures and drift ----
    // The figures of `month` as they stand now: of every account of the household, or of the one
    // account (with its goals and debts).
    static QJsonObject takeFigures(const LocalDocumentStore &db, const QString &household, const QString &month,
                                   const QString &accountId, qint64 nowMs);
    // A seal made without its figures (an older data file, a closed reconciliation of an earlier
    // version) takes them as they stand now.
    static void keepMissingFigures(LocalDocumentStore &db, qint64 nowMs);

    // A sealed month whose figures, as the caller sees them, are no longer those it was closed with.
    struct Drift {
        QString month;
        qint64 at = 0; // when a write first moved them, else when they were taken
        QStringList reasons;
        QJsonArray changes; // each sentence of the reasons as fields: {kind, name, …}
    };
    // Oldest month first.
    static std::vector<Drift> drifted(const CallContext &ctx);
    // After a write of the household: notes when each seal's figures first moved, and forgets it
    // when they are back.
    static void noteDrift(LocalDocumentStore &db, const QString &household, qint64 nowMs);
    // The month's seals take its figures as they stand now, for the accounts the caller sees: its
    // drift ends. NOT_SEALED when the month is not sealed.
    static std::optional<FunctionFailure> closeAgain(CallContext &ctx, const QString &month);

private:
    QSet<QString> m_household;
    // The accounts each household seal holds, and the months of a seal that kept no figures,
    // which holds every account.
    QHash<QString, QSet<QString>> m_held;
    QSet<QString> m_holdsEvery;
    QHash<QString, QSet<QString>> m_byAccount;
};

// A transaction's month: its "month", else its date's.
QString monthOfTransaction(const QJsonObject &transaction);

} // namespace fenlark::localbackend
