#include "localbackend/functions/SealedMonths.h"

#include "localbackend/functions/AccountAccess.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/functions/Wording.h"
#include "localbackend/store/DayNumber.h"
#include "localbackend/store/DocumentSums.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/Money.h"
#include "localbackend/store/TableNames.h"
#include "localbackend/store/projections/AccountSums.h"

#include <QDate>
#include <QJsonArray>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

// Named: in a unity build the anonymous namespaces of several files are one.
namespace sealing {

const QString kMonthlyCloses = u"monthlyCloses"_s;
const QString kFigures = u"figures"_s;
// When a write first moved each of a seal's figures away from those it was closed with.
const QString kDrifting = u"drifting"_s;

QString idOf(const QJsonObject &doc) { return doc.value(u"_id"_s).toString(); }
double money(qint64 cents) { return double(cents) / 100.0; }

QDate firstOf(const QString &month) { return dayOfMonthKey(month); }
QString lastDayOf(const QString &month) { return dayKey(firstOf(month).addMonths(1).addDays(-1)); }
QString monthName(const QString &month)
{
    const QDate first = firstOf(month);
    return first.isValid() ? wording::date(first, u"MMMM yyyy"_s) : month;
}

QList<QJsonObject> householdSeals(const LocalDocumentStore &db, const QString &household)
{
    return db.select(DocumentQuery::from(kMonthlyCloses).inHousehold(household).where(DocumentKey::Status, u"sealed"_s));
}

QList<QJsonObject> closedReconciliations(const LocalDocumentStore &db, const QString &household)
{
    return db.select(DocumentQuery::from(kReconciliations).inHousehold(household).where(DocumentKey::Status, u"closed"_s));
}

// ---- the figures a month is closed with ----
//
// {"at": ms, "accounts": {id: {name, owner?, end, rows, sum}}, "goals": {id: {name, account?,
// cents}}, "debts": {id: {name, account?, cents}}, "budgets": {"category[|user]": {name, owner?,
// cents}}}, in cents: each account's balance at the month's end (its latest recorded value on or
// before that day and the transactions after it, else its opening balance and every transaction
// through it, as the accounts page counts it; nothing before the day it opens), its transactions
// in the month, and the month's savings contributions, debt payments and budgets. What is
// private keeps its owner, so that only they hear of it, also once it is gone.

QString firstOwnerOf(const LocalDocumentStore &db, const QString &household)
{
    const auto members = db.select(DocumentQuery::from(kMembers).inHousehold(household));
    for (const auto &m : members)
        if (m.value(u"role"_s).toString() == u"owner"_s)
            return m.value(u"userId"_s).toString();
    return members.isEmpty() ? QString() : members.first().value(u"userId"_s).toString();
}

// `some`: the accounts are a few of the household's, and the reads keep to them.
QJsonObject accountFigures(const LocalDocumentStore &db, const QString &household, const QList<QJsonObject> &accounts,
                           const QString &month, bool some = false)
{
    if (accounts.isEmpty())
        return {};
    const QString first = month + u"-01"_s, last = lastDayOf(month);
    const DocumentQuery rows = DocumentQuery::from(kTransactions).inHousehold(household);
    std::vector<QString> ids;
    for (const auto &a : accounts)
        ids.push_back(idOf(a));
    const auto ofAccounts = [&](DocumentQuery query) {
        if (accounts.size() == 1)
            query.where(DocumentKey::Account, ids.front());
        else if (some)
            query.inAccounts(ids);
        return query;
    };
    // Through the month's end: the kept sum of each account, less what came after, read from the
    // day index, so that a recent month costs what came since, not the whole history. An account
    // with amounts that are not whole cents is added up from its rows.
    struct Kept {
        qint64 cents = 0, rows = 0;
        bool odd = false;
    };
    QHash<QString, Kept> kept;
    for (const auto &sum : AccountSums::read(db, rows))
        kept.insert(sum.account, {sum.cents, sum.rows, sum.odd > 0});
    const QString dayAfter = dayKey(dayOfKey(last).addDays(1));
    QHash<QString, Kept> after;
    sums::eachRowKey(db, ofAccounts(DocumentQuery(rows).days(dayAfter, {})), [&](const sums::RowKey &key) {
        Kept &k = after[QString::fromUtf8(key.account)];
        k.cents += centsOf(key.amount.value_or(0));
        ++k.rows;
    });
    const auto summedThrough = [&](const QString &account, const QString &day) {
        double sum = 0;
        for (const auto &t : sums::totals(db, DocumentQuery(rows).where(DocumentKey::Account, account).days({}, day), DocumentKey::Account))
            sum += t.amount;
        return centsOf(sum);
    };
    QHash<QString, qint64> through; // only the accounts with a row by the month's end
    for (const auto &a : accounts) {
        const auto k = kept.constFind(idOf(a));
        if (k == kept.constEnd() || k->rows == after.value(idOf(a)).rows)
            continue;
        through.insert(idOf(a), k->odd ? summedThrough(idOf(a), last) : k->cents - after.value(idOf(a)).cents);
    }
    // What came after a day through the month's end, of one account.
    const auto between = [&](const QString &account, const QString &day) -> qint64 {
        if (kept.value(account).odd)
            return through.value(account) - summedThrough(account, day);
        qint64 cents = 0;
        const QString next = dayKey(dayOfKey(day).addDays(1));
        if (next <= last)
            sums::eachRowKey(db, DocumentQuery(rows).where(DocumentKey::Account, account).days(next, last),
                             [&](const sums::RowKey &key) { cents += centsOf(key.amount.value_or(0)); });
        return cents;
    };
    struct InMonth {
        qint64 rows = 0, cents = 0;
    };
    QHash<QString, InMonth> inMonth;
    sums::eachRowKey(db, ofAccounts(DocumentQuery(rows).days(first, last)), [&](const sums::RowKey &key) {
        InMonth &m = inMonth[QString::fromUtf8(key.account)];
        ++m.rows;
        m.cents += centsOf(key.amount.value_or(0));
    });
    // Each account's latest recorded value through the month's end: those of its last weeks in
    // one read, an older one account by account.
    QHash<QString, QJsonObject> anchor;
    const DocumentQuery values = ofAccounts(DocumentQuery::from(kAccountValues).inHousehold(household));
    const auto take = [&](const QList<QJsonObject> &docs) {
        for (const auto &v : docs) {
            const QString account = v.value(u"accountId"_s).toString();
            if (!anchor.contains(account) || anchor.value(account).value(u"date"_s).toString() <= v.value(u"date"_s).toString())
                anchor.insert(account, v);
        }
    };
    take(db.select(DocumentQuery(values).days(dayKey(firstOf(month).addDays(-31)), last)));
    for (const auto &valued : sums::totals(db, DocumentQuery(values).days({}, last), DocumentKey::Account))
        if (!anchor.contains(valued.key) && std::find(ids.begin(), ids.end(), valued.key) != ids.end()) {
            const QString day = db.newestDay(DocumentQuery(values).where(DocumentKey::Account, valued.key).days({}, last));
            take(db.select(DocumentQuery(values).where(DocumentKey::Account, valued.key).days(day, day)));
        }
    QString firstOwner;
    QJsonObject out;
    for (const auto &a : accounts) {
        const QString id = idOf(a);
        qint64 end = centsOf(a.value(u"openingBalance"_s).toDouble()) + through.value(id);
        if (const auto v = anchor.constFind(id); v != anchor.constEnd())
            end = centsOf(v->value(u"value"_s).toDouble()) + between(id, v->value(u"date"_s).toString());
        // An account that opens after the month, with nothing in it by then, held nothing in it.
        const QString opens = a.value(u"openingBalanceDate"_s).toString();
        if (dayOfKey(opens).isValid() && opens > last && !through.contains(id) && !anchor.contains(id))
            end = 0;
        const InMonth m = inMonth.value(id);
        QJsonObject entry{{u"name"_s, a.value(u"name"_s).toString()}, {u"end"_s, double(end)},
                          {u"rows"_s, double(m.rows)}, {u"sum"_s, double(m.cents)}};
        if (a.value(u"visibility"_s).toString() == u"private"_s) {
            QString owner = a.value(u"ownerUserId"_s).toString();
            if (owner.isEmpty()) {
                if (firstOwner.isEmpty())
                    firstOwner = firstOwnerOf(db, household);
                owner = firstOwner;
            }
            entry.insert(u"owner"_s, owner);
        }
        out.insert(id, entry);
    }
    return out;
}

// Sums of "amount" by `parentKey` of the month's documents of `table`, with the name of each
// parent (`parents`, by id) and the account `accountOf` gives; only those on the account `only`
// ("" : on any).
QJsonObject dated(const LocalDocumentStore &db, const QString &household, const QString &table, const QString &parentKey,
                  const QString &month, const QHash<QString, QJsonObject> &parents,
                  const std::function<QString(const QJsonObject &doc, const QJsonObject &parent)> &accountOf, const QString &only)
{
    std::map<QString, qint64> cents;
    std::map<QString, QString> accountOfParent;
    for (const auto &d : db.select(DocumentQuery::from(table).inHousehold(household).inMonth(month))) {
        const QString parent = d.value(parentKey).toString();
        const QString account = accountOf(d, parents.value(parent));
        if (!only.isEmpty() && account != only)
            continue;
        cents[parent] += centsOf(d.value(u"amount"_s).toDouble());
        accountOfParent[parent] = account;
    }
    QJsonObject out;
    for (const auto &[id, sum] : cents) {
        QJsonObject entry{{u"name"_s, parents.value(id).value(u"name"_s).toString()}, {u"cents"_s, double(sum)}};
        if (!accountOfParent[id].isEmpty())
            entry.insert(u"account"_s, accountOfParent[id]);
        out.insert(id, entry);
    }
    return out;
}

QHash<QString, QJsonObject> byId(const QList<QJsonObject> &docs)
{
    QHash<QString, QJsonObject> out;
    for (const auto &d : docs)
        out.insert(idOf(d), d);
    return out;
}

QString budgetKey(const QJsonObject &budget)
{
    const QString category = budget.value(u"categoryId"_s).toString();
    return budget.value(u"scope"_s).toString() == u"personal"_s ? category + u'|' + budget.value(u"userId"_s).toString() : category;
}

// The part of a month's figures a write can have moved: the accounts it names (all of them when
// unset) and, with `sums`, the goals', debts' and budgets' sums.
struct FigureScope {
    std::optional<QSet<QString>> accounts;
    bool sums = true;
};

// The figures of the month, of every account of the household or of `accountId` alone.
QJsonObject figuresOf(const LocalDocumentStore &db, const QString &household, const QString &month, const QString &accountId,
                      const FigureScope &scope = {})
{
    QList<QJsonObject> accounts = db.select(DocumentQuery::from(kAccounts).inHousehold(household));
    if (!accountId.isEmpty())
        accounts.removeIf([&](const QJsonObject &a) { return idOf(a) != accountId; });
    if (scope.accounts)
        accounts.removeIf([&](const QJsonObject &a) { return !scope.accounts->contains(idOf(a)); });
    const bool some = scope.accounts.has_value();
    if (!scope.sums)
        return {{u"accounts"_s, accountFigures(db, household, accounts, month, some)}};
    const auto goals = byId(db.select(DocumentQuery::from(kSavingsGoals).inHousehold(household)));
    const auto debts = byId(db.select(DocumentQuery::from(kDebts).inHousehold(household)));
    QJsonObject out{
        {u"accounts"_s, accountFigures(db, household, accounts, month, some)},
        // A contribution from a deposit is the deposit's account's; one by hand its goal's.
        {u"goals"_s, dated(db, household, kSavingsContributions, u"goalId"_s, month, goals,
                           [](const QJsonObject &c, const QJsonObject &goal) {
                               const QString own = c.value(u"accountId"_s).toString();
                               return own.isEmpty() ? goal.value(u"accountId"_s).toString() : own;
                           },
                           accountId)},
        {u"debts"_s, dated(db, household, kDebtPayments, u"debtId"_s, month, debts,
                           [](const QJsonObject &, const QJsonObject &debt) { return debt.value(u"accountId"_s).toString(); },
                           accountId)}};
    if (accountId.isEmpty()) {
        const auto categories = byId(db.select(DocumentQuery::from(kCategories).inHousehold(household)));
        QJsonObject budgets;
        for (const auto &b : db.select(DocumentQuery::from(kBudgets).inHousehold(household).inMonth(month))) {
            if (b.value(u"month"_s).toString() != month)
                continue;
            QJsonObject entry{{u"name"_s, categories.value(b.value(u"categoryId"_s).toString()).value(u"name"_s).toString()},
                              {u"cents"_s, double(centsOf(b.value(u"amount"_s).toDouble()))}};
            if (b.value(u"scope"_s).toString() == u"personal"_s)
                entry.insert(u"owner"_s, b.value(u"userId"_s).toString());
            budgets.insert(budgetKey(b), entry);
        }
        out.insert(u"budgets"_s, budgets);
    }
    return out;
}

// What the seal holds: the month, and the one account of a reconciliation ("" for the household's).
struct Seal {
    QString table, id, month, accountId;
    QJsonObject doc;
};

std::vector<Seal> sealsOf(const LocalDocumentStore &db, const QString &household)
{
    std::vector<Seal> out;
    for (const auto &c : householdSeals(db, household))
        out.push_back({kMonthlyCloses, idOf(c), c.value(u"month"_s).toString(), {}, c});
    for (const auto &r : closedReconciliations(db, household))
        out.push_back({kReconciliations, idOf(r), r.value(u"month"_s).toString(), r.value(u"accountId"_s).toString(), r});
    return out;
}

// The seal's month as it stands now, kept until a write touches what it read.
std::shared_ptr<const QJsonObject> figuresNow(const LocalDocumentStore &db, const QString &household, const Seal &seal)
{
    return db.kept<QJsonObject>(u"sealed.figures|"_s + household + u'|' + seal.month + u'|' + seal.accountId,
                                [&] { return figuresOf(db, household, seal.month, seal.accountId); });
}

// ---- comparing ----

// Who may hear of a change: everyone, or the one member it belongs to. Each sentence of its
// reason goes beside as fields ("said"), so that a client words it in its own language.
struct Change {
    QString key; // what changed: an account, a goal, a debt or a budget, by id
    QString reason;
    QString owner;  // "" : every member
    QString account; // the account it belongs to ("" : none)
    QJsonArray said;
};

QString counted(qint64 rows) { return wording::counted(rows, u"1 transaction"_s, u"%1 transactions"_s); }

// Only of the keys `only` takes, when given: the others are not worded at all.
std::vector<Change> changesOf(const Seal &seal, const QJsonObject &now, const std::function<bool(const QString &key)> &only = {})
{
    const QJsonObject stored = seal.doc.value(kFigures).toObject();
    const QString name = monthName(seal.month);
    std::vector<Change> out;
    const QJsonObject wasAccounts = stored.value(u"accounts"_s).toObject(), isAccounts = now.value(u"accounts"_s).toObject();
    for (auto it = wasAccounts.begin(); it != wasAccounts.end(); ++it) {
        if (only && !only(it.key()))
            continue;
        const QJsonObject was = it.value().toObject();
        const QString owner = was.value(u"owner"_s).toString(), account = was.value(u"name"_s).toString();
        if (!isAccounts.contains(it.key())) {
            out.push_back({it.key(), u"%1 was deleted after %2 was closed."_s.arg(account, name), owner, it.key(),
                           QJsonArray{QJsonObject{{u"kind"_s, u"deleted"_s}, {u"name"_s, account}}}});
            continue;
        }
        const QJsonObject is = isAccounts.value(it.key()).toObject();
        const qint64 wasRows = qint64(was.value(u"rows"_s).toDouble()), isRows = qint64(is.value(u"rows"_s).toDouble());
        const qint64 wasEnd = qint64(was.value(u"end"_s).toDouble()), isEnd = qint64(is.value(u"end"_s).toDouble());
        const qint64 wasSum = qint64(was.value(u"sum"_s).toDouble()), isSum = qint64(is.value(u"sum"_s).toDouble());
        QStringList sentences;
        QJsonArray said;
        if (wasRows != isRows || was.value(u"sum"_s).toDouble() != is.value(u"sum"_s).toDouble()) {
            sentences.append(u"%1 had %2 in %3 coming to %4 when it was closed; it has %5 coming to %6 now."_s.arg(
                account, counted(wasRows), name, wording::money(money(wasSum)), counted(isRows), wording::money(money(isSum))));
            said.append(QJsonObject{{u"kind"_s, u"rows"_s}, {u"name"_s, account}, {u"wasRows"_s, double(wasRows)},
                                    {u"isRows"_s, double(isRows)}, {u"was"_s, money(wasSum)}, {u"is"_s, money(isSum)}});
        }
        if (wasEnd != isEnd) {
            sentences.append(u"%1 ended %2 at %3 when it was closed; it ends it at %4 now."_s.arg(
                account, name, wording::money(money(wasEnd)), wording::money(money(isEnd))));
            said.append(QJsonObject{{u"kind"_s, u"end"_s}, {u"name"_s, account}, {u"was"_s, money(wasEnd)}, {u"is"_s, money(isEnd)}});
        }
        if (!sentences.isEmpty())
            out.push_back({it.key(), sentences.join(u' '), is.value(u"owner"_s).toString(), it.key(), said});
    }
    // An account the household's close did not hold, with history in the month.
    if (seal.accountId.isEmpty() && stored.contains(u"accounts"_s))
        for (auto it = isAccounts.begin(); it != isAccounts.end(); ++it) {
            if (wasAccounts.contains(it.key()) || (only && !only(it.key())))
                continue;
            const QJsonObject is = it.value().toObject();
            const qint64 rows = qint64(is.value(u"rows"_s).toDouble()), end = qint64(is.value(u"end"_s).toDouble());
            if (rows == 0 && end == 0)
                continue;
            const QString account = is.value(u"name"_s).toString();
            const qint64 sum = qint64(is.value(u"sum"_s).toDouble());
            const QString reason = rows > 0 ? u"%1 came after %2 was closed: %3 in the month come to %4, and it ends the month at %5."_s.arg(
                                                  account, name, counted(rows), wording::money(money(sum)), wording::money(money(end)))
                                            : u"%1 came after %2 was closed and ends the month at %3."_s.arg(account, name, wording::money(money(end)));
            QJsonObject arrived{{u"kind"_s, u"arrived"_s}, {u"name"_s, account}, {u"end"_s, money(end)}};
            if (rows > 0) {
                arrived.insert(u"rows"_s, double(rows));
                arrived.insert(u"is"_s, money(sum));
            }
            out.push_back({it.key(), reason, is.value(u"owner"_s).toString(), it.key(), QJsonArray{arrived}});
        }
    const auto sums = [&](const QString &group, const QString &kind, const QString &sentence) {
        const QJsonObject was = stored.value(group).toObject(), is = now.value(group).toObject();
        QStringList keys = was.keys() + is.keys();
        keys.removeDuplicates();
        keys.sort();
        for (const auto &key : keys) {
            if (only && !only(group + u':' + key))
                continue;
            const QJsonObject w = was.value(key).toObject(), i = is.value(key).toObject();
            const qint64 wasCents = qint64(w.value(u"cents"_s).toDouble()), isCents = qint64(i.value(u"cents"_s).toDouble());
            if (wasCents == isCents)
                continue;
            const QString what = i.contains(u"name"_s) ? i.value(u"name"_s).toString() : w.value(u"name"_s).toString();
            const QString account = i.contains(u"account"_s) ? i.value(u"account"_s).toString() : w.value(u"account"_s).toString();
            const QString owner = i.contains(u"owner"_s) ? i.value(u"owner"_s).toString() : w.value(u"owner"_s).toString();
            out.push_back({group + u':' + key,
                           sentence.arg(what, name, wording::money(money(wasCents)), wording::money(money(isCents))), owner, account,
                           QJsonArray{QJsonObject{{u"kind"_s, kind}, {u"name"_s, what}, {u"was"_s, money(wasCents)},
                                                  {u"is"_s, money(isCents)}}}});
        }
    };
    sums(u"goals"_s, u"goal"_s, u"Contributions to %1 in %2 came to %3 when it was closed; they come to %4 now."_s);
    sums(u"debts"_s, u"debt"_s, u"Payments on %1 in %2 came to %3 when it was closed; they come to %4 now."_s);
    if (seal.accountId.isEmpty())
        sums(u"budgets"_s, u"budget"_s, u"The %1 budget of %2 was %3 when it was closed; it is %4 now."_s);
    return out;
}

// Whether the caller may hear of the change: it is about nobody's private account, or theirs.
bool hears(const CallContext &ctx, const Change &change)
{
    if (!change.account.isEmpty()) {
        const auto &hidden = ctx.hiddenAccounts();
        if (std::find(hidden.begin(), hidden.end(), change.account) != hidden.end())
            return false;
    }
    return change.owner.isEmpty() || (ctx.identity && ctx.identity->userId == change.owner);
}

} // namespace sealing

// ---- which months are sealed ----

SealedMonths SealedMonths::read(const LocalDocumentStore &db, const QString &household)
{
    SealedMonths out;
    if (household.isEmpty())
        return out;
    for (const auto &close : sealing::householdSeals(db, household)) {
        const QString month = close.value(u"month"_s).toString();
        out.m_household.insert(month);
        // A close that kept no figures holds every account, as one from before they were kept did.
        const QJsonObject figures = close.value(sealing::kFigures).toObject();
        if (!figures.contains(u"accounts"_s)) {
            out.m_holdsEvery.insert(month);
            continue;
        }
        QSet<QString> &held = out.m_held[month];
        for (const auto &id : figures.value(u"accounts"_s).toObject().keys())
            held.insert(id);
    }
    // Read past the caller's scope: a closed month of an account the caller cannot see is closed all the same.
    for (const auto &session : sealing::closedReconciliations(db, household))
        out.m_byAccount[session.value(u"accountId"_s).toString()].insert(session.value(u"month"_s).toString());
    return out;
}

std::uint64_t SealedMonths::version(const LocalDocumentStore &db)
{
    return db.tableVersion(sealing::kMonthlyCloses) + db.tableVersion(kReconciliations);
}

bool SealedMonths::contains(const QString &accountId, const QString &month) const
{
    if (month.isEmpty())
        return false;
    if (m_household.contains(month)) {
        if (accountId.isEmpty() || m_holdsEvery.contains(month) || m_held.value(month).contains(accountId))
            return true;
    }
    const auto it = m_byAccount.constFind(accountId);
    return it != m_byAccount.constEnd() && it->contains(month);
}

bool SealedMonths::contains(const QJsonObject &transaction) const
{
    return contains(transaction.value(u"accountId"_s).toString(), monthOfTransaction(transaction));
}

std::vector<QString> SealedMonths::accountMonthKeys() const
{
    std::vector<QString> out;
    for (auto it = m_byAccount.constBegin(); it != m_byAccount.constEnd(); ++it)
        for (const auto &month : *it)
            out.push_back(accountMonthKey(it.key(), month));
    return out;
}

QString SealedMonths::sealedThrough() const
{
    QString latest;
    for (const auto &month : m_household)
        latest = std::max(latest, month);
    return latest;
}

int SealedMonths::sealedStreak() const
{
    int streak = 0;
    for (QDate month = sealing::firstOf(sealedThrough()); month.isValid() && m_household.contains(monthKey(month)); month = month.addMonths(-1))
        ++streak;
    return streak;
}

// ---- what a write may do ----

std::optional<FunctionFailure> SealedMonths::refuseMonth(const QString &accountId, const QString &month, const QString &what) const
{
    if (!contains(accountId, month))
        return std::nullopt;
    return FunctionFailure::monthClosed(month, what);
}

std::optional<FunctionFailure> SealedMonths::refuseDay(const QString &accountId, const QString &day, const QString &what) const
{
    return refuseMonth(accountId, day.left(7), what);
}

std::optional<FunctionFailure> SealedMonths::refuseBudget(const QString &month, const QString &what) const
{
    return refuseMonth({}, month, what);
}

std::optional<FunctionFailure> SealedMonths::refuseCarryOver(const QString &from, int reach, const QString &what) const
{
    const QDate start = sealing::firstOf(from);
    if (!start.isValid())
        return std::nullopt;
    QString reached;
    for (const auto &month : m_household) {
        const QDate m = sealing::firstOf(month);
        if (m >= start && (reach < 0 || m <= start.addMonths(reach)) && (reached.isEmpty() || month < reached))
            reached = month;
    }
    if (reached.isEmpty())
        return std::nullopt;
    return FunctionFailure::monthClosed(reached, what);
}

// ---- figures and drift ----

QJsonObject SealedMonths::takeFigures(const LocalDocumentStore &db, const QString &household, const QString &month,
                                      const QString &accountId, qint64 nowMs)
{
    QJsonObject figures = sealing::figuresOf(db, household, month, accountId);
    figures.insert(u"at"_s, double(nowMs));
    return figures;
}

void SealedMonths::keepMissingFigures(LocalDocumentStore &db, qint64 nowMs)
{
    for (const auto &household : db.documents(u"households"_s))
        for (const auto &seal : sealing::sealsOf(db, sealing::idOf(household)))
            if (!seal.doc.contains(sealing::kFigures))
                db.patch(seal.table, seal.id, {{sealing::kFigures, takeFigures(db, sealing::idOf(household), seal.month, seal.accountId, nowMs)}});
}

std::vector<SealedMonths::Drift> SealedMonths::drifted(const CallContext &ctx)
{
    std::map<QString, Drift> byMonth;
    std::map<QString, QSet<QString>> said; // by month: what changed, once whichever seal tells it
    const QString caller = ctx.identity ? ctx.identity->userId : QString();
    for (const auto &seal : sealing::sealsOf(ctx.db, ctx.householdId)) {
        if (!seal.doc.contains(sealing::kFigures))
            continue;
        if (!seal.accountId.isEmpty() && !AccountAccess(ctx).account(seal.accountId))
            continue;
        const auto now = sealing::figuresNow(ctx.db, ctx.householdId, seal);
        const QJsonObject drifting = seal.doc.value(sealing::kDrifting).toObject();
        for (const auto &change : sealing::changesOf(seal, *now)) {
            if (!sealing::hears(ctx, change))
                continue;
            Drift &drift = byMonth[seal.month];
            drift.month = seal.month;
            const qint64 at = drifting.contains(change.key) ? qint64(drifting.value(change.key).toDouble())
                                                            : qint64(seal.doc.value(sealing::kFigures).toObject().value(u"at"_s).toDouble());
            drift.at = drift.at == 0 ? at : std::min(drift.at, at);
            if (!said[seal.month].contains(change.key)) {
                said[seal.month].insert(change.key);
                drift.reasons.append(change.reason);
                for (const auto &said : change.said)
                    drift.changes.append(said);
            }
        }
    }
    std::vector<Drift> out;
    for (auto &[month, drift] : byMonth)
        out.push_back(std::move(drift));
    return out;
}

void SealedMonths::noteDrift(LocalDocumentStore &db, const QString &household, qint64 nowMs)
{
    const auto seals = sealing::sealsOf(db, household);
    if (seals.empty())
        return;
    // What the writes reach: a seal's figures are of its month and of its end, so only a write
    // dated by its last day can move them, and of those only the account's it is on (a dated
    // write of no account: every account's), or the sums of goals, debts and budgets. A write of
    // an account (its opening balance, its name, its going) can move every figure.
    static const QStringList dated{kTransactions, kAccountValues, kSavingsContributions, kDebtPayments, kBudgets};
    struct Reach {
        QString day, account;
        bool sums = false;
    };
    std::vector<Reach> reached;
    const bool accountWritten = db.hasWritten([&](const DocumentWrite &w) {
        if (w.table == kAccounts)
            return true;
        if (dated.contains(w.table)) {
            const bool sums = w.table != kTransactions && w.table != kAccountValues;
            for (const auto *keys : {&w.before, &w.after})
                if (*keys)
                    reached.push_back({(*keys)->day, (*keys)->account, sums});
        }
        return false;
    });
    for (const auto &seal : seals) {
        if (!seal.doc.contains(sealing::kFigures))
            continue;
        const QString lastDay = sealing::lastDayOf(seal.month);
        sealing::FigureScope scope;
        scope.sums = accountWritten;
        bool every = accountWritten;
        QSet<QString> accounts;
        for (const auto &r : reached) {
            if (!r.day.isEmpty() && r.day > lastDay)
                continue;
            if (r.sums)
                scope.sums = true;
            else if (r.account.isEmpty())
                every = true;
            else if (seal.accountId.isEmpty() || r.account == seal.accountId)
                accounts.insert(r.account);
        }
        if (!every && !scope.sums && accounts.isEmpty())
            continue;
        if (!every)
            scope.accounts = accounts;
        // A figure outside the scope is as it was at the last write that reached it: its drift stays as noted.
        const auto inScope = [&](const QString &key) {
            const bool sum = key.startsWith(u"goals:"_s) || key.startsWith(u"debts:"_s) || key.startsWith(u"budgets:"_s);
            return sum ? scope.sums : every || accounts.contains(key);
        };
        const QJsonObject was = seal.doc.value(sealing::kDrifting).toObject();
        QJsonObject is;
        for (auto it = was.begin(); it != was.end(); ++it)
            if (!inScope(it.key()))
                is.insert(it.key(), it.value());
        for (const auto &change : sealing::changesOf(seal, sealing::figuresOf(db, household, seal.month, seal.accountId, scope), inScope))
            is.insert(change.key, was.contains(change.key) ? was.value(change.key) : QJsonValue(double(nowMs)));
        if (is != was)
            db.patch(seal.table, seal.id, {{sealing::kDrifting, is.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(is)}});
    }
}

std::optional<FunctionFailure> SealedMonths::closeAgain(CallContext &ctx, const QString &month)
{
    bool found = false;
    for (const auto &seal : sealing::sealsOf(ctx.db, ctx.householdId)) {
        if (seal.month != month || (!seal.accountId.isEmpty() && !AccountAccess(ctx).account(seal.accountId)))
            continue;
        found = true;
        QJsonObject figures = takeFigures(ctx.db, ctx.householdId, month, seal.accountId, ctx.now());
        const QJsonObject stored = seal.doc.value(sealing::kFigures).toObject();
        QJsonObject drifting = seal.doc.value(sealing::kDrifting).toObject();
        // What the caller cannot see stays as it was closed, for whoever can.
        for (const auto &change : sealing::changesOf(seal, figures)) {
            if (sealing::hears(ctx, change)) {
                drifting.remove(change.key);
                continue;
            }
            const QStringList path = change.key.split(u':');
            const QString group = path.size() == 2 ? path.first() : u"accounts"_s, key = path.last();
            QJsonObject entries = figures.value(group).toObject();
            if (stored.value(group).toObject().contains(key))
                entries.insert(key, stored.value(group).toObject().value(key));
            else
                entries.remove(key);
            figures.insert(group, entries);
        }
        ctx.db.patch(seal.table, seal.id,
                     {{sealing::kFigures, figures}, {sealing::kDrifting, drifting.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(drifting)}});
    }
    if (!found)
        return FunctionFailure::refusal(u"NOT_SEALED"_s, u"%1 isn't closed."_s.arg(sealing::monthName(month)), {{u"month"_s, month}});
    return std::nullopt;
}

QString monthOfTransaction(const QJsonObject &transaction)
{
    const QString month = transaction.value(u"month"_s).toString();
    return month.isEmpty() ? transaction.value(u"date"_s).toString().left(7) : month;
}

} // namespace fenlark::localbackend
