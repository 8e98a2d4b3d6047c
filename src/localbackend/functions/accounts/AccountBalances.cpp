/*
 * Works out account balances from three sources: the opening balance, the transactions and the
 * recorded values. A recorded value replaces everything up to and including its day, so a balance
 * is the latest value plus the transactions dated after it, or the opening balance plus the
 * transactions when there is no value. The current balances are doubles in currency units, while
 * the balances by day are whole cents. Both lean on kept per-account sums and fall back to the
 * rows themselves where an amount is not whole cents.
 */
#include "localbackend/functions/accounts/AccountBalances.h"

#include "localbackend/functions/AccountAccess.h"
#include "localbackend/functions/accounts/AccountFunctions.h"
#include "localbackend/functions/accounts/StoredFields.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/store/DayNumber.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/Money.h"
#include "localbackend/store/TableNames.h"
#include "localbackend/store/projections/AccountSums.h"

#include <QDateTime>
#include <QSet>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace accounts {

// The call's clock is read in the machine's local time zone, so the day changes at local midnight.
QDate clockDay(const CallContext &ctx) { return QDateTime::fromMSecsSinceEpoch(ctx.now()).date(); }

QString idOf(const QJsonObject &doc) { return doc.value(u"_id"_s).toString(); }

// The values' three fields alone, oldest first.
static std::vector<ValueMark> readMarks(const CallContext &ctx, const DocumentQuery &query)
{
    std::vector<ValueMark> out;
    StoredFields fields(ctx.db, kAccountValues);
    ctx.db.eachBody(query, [&](QByteArrayView body) {
        if (!fields.read(body))
            return false;
        out.push_back({fields.text("date"), fields.text("accountId"), fields.number("value")});
        return true;
    });
    // The sort must be stable: values of one day keep the order they were read in, and callers
    // take the last one as that day's value.
    std::stable_sort(out.begin(), out.end(), [](const ValueMark &a, const ValueMark &b) { return a.day < b.day; });
    return out;
}

std::vector<ValueMark> valueMarks(const CallContext &ctx, const QString &account, const QString &through)
{
    // An empty `account` leaves the query on the whole household, and an account id narrows it.
    DocumentQuery query = ctx.inHousehold(kAccountValues).days({}, through);
    if (!account.isEmpty())
        query.where(DocumentKey::Account, account);
    return readMarks(ctx, query);
}

std::vector<ValueMark> valueMarksOf(const CallContext &ctx, std::vector<QString> accounts)
{
    if (accounts.empty())
        return {};
    return readMarks(ctx, ctx.inHousehold(kAccountValues).inAccounts(std::move(accounts)));
}

// A valid opening date wins even when rows or values are older; otherwise the earliest change or
// value counts. An account with none of these maps to an empty string.
QHash<QString, QString> startDays(const QList<QJsonObject> &accounts, const BalanceFold &fold)
{
    QHash<QString, QString> first;
    const auto note = [&](const QString &account, const QString &day) {
        auto it = first.find(account);
        if (it == first.end())
            first.insert(account, day);
        else if (day < *it)
            *it = day;
    };
    // In the fold's changes the day is `key` and the account is `thenKey`.
    for (const auto &c : fold.changes())
        note(c.thenKey, c.key);
    for (const auto &m : fold.marks())
        note(m.account, m.day);
    QHash<QString, QString> out;
    for (const auto &a : accounts) {
        const QString opening = a.value(u"openingBalanceDate"_s).toString();
        out.insert(idOf(a), dayOfKey(opening).isValid() ? opening : first.value(idOf(a)));
    }
    return out;
}

// Starts from opening balance plus all transactions, then overwrites that result for accounts that
// have a recorded value. Accounts with neither rows nor values keep their opening balance.
QHash<QString, double> currentBalances(const CallContext &ctx, const QList<QJsonObject> &accounts)
{
    QHash<QString, double> out;
    for (const auto &a : accounts)
        out.insert(idOf(a), a.value(u"openingBalance"_s).toDouble());
    const DocumentQuery transactions = ctx.inHousehold(kTransactions);
    // Copies the shared query first, because `where` changes the query it is called on.
    const auto ofAccount = [&](const QString &id) { return DocumentQuery(transactions).where(DocumentKey::Account, id); };
    const auto summed = [&](const DocumentQuery &query) {
        double sum = 0;
        for (const auto &t : sums::totals(ctx.db, query, DocumentKey::Account))
            sum += t.amount;
        return sum;
    };
    QHash<QString, double> all;
    QSet<QString> odd;
    for (const auto &s : AccountSums::read(ctx.db, transactions)) {
        if (!out.contains(s.account))
            continue;
        // Kept cents cannot stand for amounts that are not whole cents, so such an account adds up
        // its amounts and is remembered for the value step below.
        if (s.odd > 0) {
            odd.insert(s.account);
            all.insert(s.account, summed(ofAccount(s.account)));
        } else {
            all.insert(s.account, double(s.cents) / 100.0);
        }
    }
    for (auto it = out.begin(); it != out.end(); ++it)
        *it += all.value(it.key());
    // Only the values of the accounts asked for: a few debts' accounts need not read the
    // history of every other account's values.
    std::vector<QString> ids;
    ids.reserve(std::size_t(accounts.size()));
    for (const auto &a : accounts)
        ids.push_back(idOf(a));
    // The values arrive oldest first and each insert overwrites the one before, which leaves the
    // latest per account.
    QHash<QString, ValueMark> latest;
    for (const auto &m : valueMarksOf(ctx, std::move(ids)))
        latest.insert(m.account, m);
    for (auto it = latest.cbegin(); it != latest.cend(); ++it) {
        auto balance = out.find(it.key());
        if (balance == out.end())
            continue;
        // Subtracts what came through the value's day from the total: value 500, total 80, of
        // which 110 through that day, gives 500 + (80 - 110) = 470.
        if (odd.contains(it.key()))
            *balance = it->value + (all.value(it.key()) - summed(ofAccount(it.key()).days({}, it->day)));
        else
            *balance = it->value + sums::amountAfter(ctx.db, ofAccount(it.key()), it->day);
    }
    return out;
}

TotalsKind totalsKindOf(const QJsonObject &account)
{
    const QString type = account.value(u"type"_s).toString();
    if (type == u"Credit Card"_s)
        return isProviderSynced(account) ? TotalsKind::SyncedCard : TotalsKind::Card;
    return type == u"Loan"_s ? TotalsKind::Loan : TotalsKind::Other;
}

// Decides from the bare fields; its cases must match the overload above, or one account would be
// totalled in two ways.
TotalsKind totalsKindOf(const QString &type, const QString &syncProvider)
{
    if (type == u"Credit Card"_s)
        return isSyncProvider(syncProvider) ? TotalsKind::SyncedCard : TotalsKind::Card;
    return type == u"Loan"_s ? TotalsKind::Loan : TotalsKind::Other;
}

// Adds to the running sums without resetting them, so callers start both at zero. For a synced
// card, -200 adds 200 to debts and 50 adds 50 to assets. For another card the sign is ignored, so
// 200 and -200 both add 200 to debts. A negative balance of kind Other changes neither sum.
void addToTotals(TotalsKind kind, double balance, double &assets, double &debts)
{
    switch (kind) {
    case TotalsKind::Card:
    case TotalsKind::SyncedCard: {
        const double owed = kind == TotalsKind::SyncedCard ? -balance : std::abs(balance);
        (owed >= 0 ? debts : assets) += std::abs(owed);
        break;
    }
    case TotalsKind::Loan:
        debts += std::abs(balance);
        break;
    case TotalsKind::Other:
        if (balance >= 0)
            assets += balance;
        break;
    }
}

namespace {

// What the account's rows through `day` come to, in whole cents: its kept sum less what came
// after; an account with an amount that is not whole cents adds its rows' own cents.
qint64 centsThrough(const CallContext &ctx, const QString &account, const QString &day)
{
    const DocumentQuery rows = ctx.inHousehold(kTransactions).where(DocumentKey::Account, account);
    qint64 cents = 0;
    for (const auto &sum : AccountSums::read(ctx.db, rows)) {
        if (sum.odd > 0) {
            // Drops the kept sum and converts each row through `day` on its own.
            cents = 0;
            for (const auto &t : ctx.db.select(DocumentQuery(rows).days({}, day)))
                cents += centsOf(t.value(u"amount"_s).toDouble());
            return cents;
        }
        cents = sum.cents;
    }
    for (const auto &after : sums::centsAfterByAccount(ctx.db, rows, day))
        if (after.key == account)
            cents -= qint64(after.amount);
    return cents;
}

// What the account's rows after `from` through `to` come to, in whole cents.
qint64 centsBetween(const CallContext &ctx, const QString &account, const QString &from, const QString &to)
{
    // Takes the rows after `from` less those after `to`: 900 cents less 300 leaves 600. Rows on
    // `from` are left out and rows on `to` are counted.
    const DocumentQuery rows = ctx.inHousehold(kTransactions).where(DocumentKey::Account, account);
    qint64 cents = 0;
    for (const auto &after : sums::centsAfterByAccount(ctx.db, rows, from))
        if (after.key == account)
            cents += qint64(after.amount);
    for (const auto &after : sums::centsAfterByAccount(ctx.db, rows, to))
        if (after.key == account)
            cents -= qint64(after.amount);
    return cents;
}

} // namespace

} // namespace accounts

QHash<QString, double> accountBalances(const CallContext &ctx, const QList<QJsonObject> &accounts)
{
    return accounts::currentBalances(ctx, accounts);
}

// Keeps only the debt side, so a synced card in credit owes 0.
double owedOn(const QJsonObject &account, double balance)
{
    double assets = 0, debts = 0;
    accounts::addToTotals(accounts::totalsKindOf(account), balance, assets, debts);
    return debts;
}

qint64 balanceCentsAt(const CallContext &ctx, const QJsonObject &account, const QString &day)
{
    const QString id = accounts::idOf(account);
    const auto marks = accounts::valueMarks(ctx, id, day);
    // Rows on the value's own day are already part of it. With 500.00 recorded on the 3rd, -20.00
    // on the 3rd and -30.00 on the 5th, the 6th stands at 47000 cents.
    if (!marks.empty())
        return centsOf(marks.back().value) + accounts::centsBetween(ctx, id, marks.back().day, day);
    return centsOf(account.value(u"openingBalance"_s).toDouble()) + accounts::centsThrough(ctx, id, day);
}

std::optional<qint64> begunBalanceCentsAt(const CallContext &ctx, const QJsonObject &account, const QString &day)
{
    const QString id = accounts::idOf(account);
    const QString opening = account.value(u"openingBalanceDate"_s).toString();
    // A valid opening date decides alone. Without one, a single row or value through `day` is
    // enough, hence `take(1)`. No result means not begun, which differs from a balance of zero.
    const bool begun = dayOfKey(opening).isValid()
        ? opening <= day
        : !ctx.db.select(ctx.inHousehold(kTransactions).where(DocumentKey::Account, id).days({}, day).take(1)).isEmpty()
            || !accounts::valueMarks(ctx, id, day).empty();
    if (!begun)
        return std::nullopt;
    return balanceCentsAt(ctx, account, day);
}

// Gives an entry for the start day and for each later day with a row or value through `through`,
// not for the quiet days between; a reader carries the last balance forward.
std::vector<std::pair<QString, qint64>> balanceCentsByDay(const CallContext &ctx, const QJsonObject &account, const QString &through)
{
    const QString id = accounts::idOf(account);
    const auto days = sums::dayTotals(ctx.db, ctx.inHousehold(kTransactions).where(DocumentKey::Account, id), through);
    const auto marks = accounts::valueMarks(ctx, id, through);
    QString start = account.value(u"openingBalanceDate"_s).toString();
    if (!dayOfKey(start).isValid()) {
        start.clear();
        if (!days.empty())
            start = days.front().key;
        if (!marks.empty() && (start.isEmpty() || marks.front().day < start))
            start = marks.front().day;
    }
    std::vector<std::pair<QString, qint64>> out;
    if (start.isEmpty() || start > through)
        return out;
    // Days in order; a day's value stands after the day's rows, and the latest of a day counts.
    const qint64 opening = centsOf(account.value(u"openingBalance"_s).toDouble());
    qint64 sum = 0, anchor = 0, anchorSum = 0;
    bool anchored = false;
    // `anchorSum` is the row sum when the value was taken, so only later rows move it. With 2000
    // cents of rows, a value of 50000 and then a row of -3000, the balance is 50000 + (-1000 -
    // 2000) = 47000.
    const auto balance = [&] { return anchored ? anchor + (sum - anchorSum) : opening + sum; };
    std::size_t d = 0, m = 0;
    while (d < days.size() || m < marks.size()) {
        // Merges two lists sorted by day, taking the earlier next day. The size checks come first
        // so that neither list is read past its end.
        const QString day = d < days.size() && (m == marks.size() || days[d].key <= marks[m].day) ? days[d].key : marks[m].day;
        // The start day had no row or value, so it gets the balance as it stood before this day's
        // are added.
        if (out.empty() && day > start)
            out.emplace_back(start, balance());
        for (; d < days.size() && days[d].key == day; ++d)
            sum += centsOf(days[d].amount);
        // Runs after the day's rows so that `anchorSum` includes them; the other order would count
        // them again on top of the value.
        for (; m < marks.size() && marks[m].day == day; ++m) {
            anchored = true;
            anchor = centsOf(marks[m].value);
            anchorSum = sum;
        }
        // Rows and values before the start still shape the balance but get no entry of their own.
        if (day >= start)
            out.emplace_back(day, balance());
    }
    // Reached only with a valid opening date, when no row or value falls on or after it.
    if (out.empty())
        out.emplace_back(start, balance());
    return out;
}

} // namespace fenlark::localbackend
