#include "localbackend/functions/monthclose/MonthCloseFunctions.h"

#include "localbackend/functions/AccountAccess.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/functions/accounts/AccountFunctions.h"
#include "localbackend/functions/ledger/LedgerFigures.h"
#include "localbackend/functions/monthclose/ReconciliationRows.h"
#include "localbackend/store/DayNumber.h"
#include "localbackend/store/DocumentSums.h"
#include "localbackend/store/JsonText.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/TableNames.h"

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

// Named: in a unity build the anonymous namespaces of several files are one.
namespace reconciliation {

constexpr double kLargestBalance = 1e12;
constexpr int kOlderUnclearedLimit = 1000;
const QString kCleared = u"cleared"_s;
const QString kReconciled = u"reconciled"_s;
const QString kClosed = u"closed"_s;
const QString kOpen = u"open"_s;

QString idOf(const QJsonObject &doc) { return doc.value(u"_id"_s).toString(); }
double units(qint64 cents) { return double(cents) / 100.0; }

FunctionFailure invalidMonth() { return refuse(u"INVALID_MONTH"_s, u"Choose a real month."_s); }
FunctionFailure futureMonth() { return refuse(u"FUTURE_MONTH"_s, u"This month hasn't started yet."_s); }
FunctionFailure invalidBalance()
{
    return refuse(u"INVALID_BALANCE"_s, u"Enter a balance of at most 1,000,000,000,000 either way."_s);
}
FunctionFailure sessionNotFound() { return FunctionFailure::notFound(u"This month close no longer exists."_s); }

// A "yyyy-MM" month of the Gregorian calendar: its first day, else invalid.
QDate monthStart(const QString &month)
{
    static const QRegularExpression shape(u"^\\d{4}-\\d{2}$"_s);
    if (!shape.match(month).hasMatch())
        return {};
    return dayOfMonthKey(month);
}
QString monthEnd(const QDate &first) { return dayKey(first.addMonths(1).addDays(-1)); }

// The latest month already begun anywhere: the caller's clock at the easternmost offset, so no
// time zone's current month is refused.
bool hasBegun(const CallContext &ctx, const QDate &first)
{
    const QDate latest = QDateTime::fromMSecsSinceEpoch(ctx.now(), QTimeZone(14 * 3600)).date();
    return first <= QDate(latest.year(), latest.month(), 1);
}

// A balance the client sent: finite, at most 1e12 either way, in whole cents.
Expected<qint64, FunctionFailure> balanceCents(const QJsonValue &value)
{
    const double x = value.toDouble(qQNaN());
    if (!value.isDouble() || !std::isfinite(x) || std::abs(x) > kLargestBalance)
        return Unexpected(invalidBalance());
    return centsOf(x);
}

// The reconciliation of an account and month, when there is one.
std::optional<QJsonObject> sessionOf(const CallContext &ctx, const QString &accountId, const QString &month)
{
    const auto found = ctx.db.select(DocumentQuery::from(kReconciliations).inHousehold(ctx.householdId)
                                         .where(DocumentKey::Account, accountId).inMonth(month));
    for (const auto &s : found)
        if (s.value(u"month"_s).toString() == month)
            return s;
    return std::nullopt;
}

// The account's newest closed reconciliation before `month`.
std::optional<QJsonObject> lastClosedBefore(const CallContext &ctx, const QString &accountId, const QString &month)
{
    std::optional<QJsonObject> best;
    for (const auto &s : ctx.db.select(DocumentQuery::from(kReconciliations).inHousehold(ctx.householdId)
                                           .where(DocumentKey::Account, accountId).where(DocumentKey::Status, kClosed))) {
        const QString m = s.value(u"month"_s).toString();
        if (m < month && (!best || m > best->value(u"month"_s).toString()))
            best = s;
    }
    return best;
}

bool isCleared(const QJsonObject &t)
{
    const QString status = t.value(u"clearedStatus"_s).toString();
    return status == kCleared || status == kReconciled;
}

// What a month's reconciliation stands on: the rows after the last closed month through this
// month's end, and the cleared balance they give.
struct MonthRows {
    QString month, firstDay, lastDay;
    QString since;          // the last closed month, "" without one
    qint64 baseCents = 0;   // its end balance, else the account's opening balance
    qint64 clearedCents = 0;
    std::vector<ReconciliationRow> rows; // the rows after `since` through `lastDay`, oldest first
};

MonthRows monthRows(const CallContext &ctx, const QJsonObject &account, const QString &month)
{
    const QDate first = monthStart(month);
    MonthRows out;
    out.month = month;
    out.firstDay = dayKey(first);
    out.lastDay = monthEnd(first);
    QString from;
    if (const auto closed = lastClosedBefore(ctx, idOf(account), month)) {
        out.since = closed->value(u"month"_s).toString();
        out.baseCents = centsOf(closed->value(u"systemEndBalance"_s).toDouble());
        from = dayKey(monthStart(out.since).addMonths(1));
    } else {
        out.baseCents = centsOf(account.value(u"openingBalance"_s).toDouble());
    }
    // Newest first through the day index, then turned: by date without a sort.
    out.rows = reconciliationRows(ctx.db, ctx.inHousehold(kTransactions).where(DocumentKey::Account, idOf(account)).days(from, out.lastDay).orderNewestFirst());
    std::reverse(out.rows.begin(), out.rows.end());
    out.clearedCents = out.baseCents;
    for (const auto &t : out.rows)
        if (t.isCleared())
            out.clearedCents += centsOf(t.amount);
    return out;
}

// What the bank's latest balance implies for the month's end, against the ledger's.
struct BankCheck {
    QString state; // "matched", "discrepancy" or "unavailable"
    QString message;
    qint64 bankCents = 0, differenceCents = 0;
    QString source{};
    bool hasVerdict() const { return state != u"unavailable"_s; }
};

BankCheck bankCheckOf(const CallContext &ctx, const QJsonObject &account, const QDate &first)
{
    BankCheck out{u"unavailable"_s, {}};
    if (!isProviderSynced(account)) {
        out.message = u"This account isn't linked to a bank, so its balance can't be checked automatically."_s;
        return out;
    }
    if (!account.value(u"providerBalance"_s).isDouble()) {
        out.message = u"The bank hasn't reported a balance for this account yet."_s;
        return out;
    }
    if (!hasBegun(ctx, first)) {
        out.message = u"This month hasn't started yet."_s;
        return out;
    }
    const QString lastDay = monthEnd(first);
    const DocumentQuery ofAccount = DocumentQuery(ctx.inHousehold(kTransactions)).where(DocumentKey::Account, idOf(account));
    qint64 after = 0;
    for (const auto &t : sums::centsAfterByAccount(ctx.db, ofAccount, lastDay))
        if (t.key == idOf(account))
            after += qint64(t.amount);
    out.bankCents = centsOf(account.value(u"providerBalance"_s).toDouble()) - after;
    // Against the month's end as the accounts page counts a balance on a day.
    out.differenceCents = out.bankCents - balanceCentsAt(ctx, account, lastDay);
    out.source = account.value(u"syncProvider"_s).toString();
    if (out.differenceCents == 0) {
        out.state = u"matched"_s;
        out.message = u"Your latest bank balance agrees with posted activity."_s;
    } else {
        out.state = u"discrepancy"_s;
        out.message = u"Your bank balance differs from posted activity."_s;
    }
    return out;
}

// The account the arguments name, when the caller may see it.
Expected<QJsonObject, FunctionFailure> visibleAccount(const CallContext &ctx, const QJsonObject &args)
{
    auto account = AccountAccess(ctx).account(args.value(u"accountId"_s).toString());
    if (!account)
        return Unexpected(accountNotFound());
    return std::move(*account);
}

// The reconciliation the arguments name, on an account the caller may see and change, while its
// month is open.
Expected<std::pair<QJsonObject, QJsonObject>, FunctionFailure> openSession(const CallContext &ctx, const QJsonObject &args)
{
    const auto session = ctx.owned(kReconciliations, args.value(u"reconciliationId"_s).toString());
    if (!session)
        return Unexpected(sessionNotFound());
    const auto account = AccountAccess(ctx).account(session->value(u"accountId"_s).toString());
    if (!account)
        return Unexpected(sessionNotFound());
    if (!ctx.canWrite())
        return Unexpected(FunctionFailure::forbidden());
    if (session->value(u"status"_s).toString() == kClosed || ctx.isSealed(idOf(*account), session->value(u"month"_s).toString()))
        return Unexpected(FunctionFailure::monthClosed());
    return std::pair{*session, *account};
}

QJsonObject sessionJson(const QJsonObject &s)
{
    QJsonObject out{{u"_id"_s, idOf(s)},
                    {u"accountId"_s, s.value(u"accountId"_s)},
                    {u"month"_s, s.value(u"month"_s)},
                    {u"statementEndBalance"_s, s.value(u"statementEndBalance"_s).toDouble()},
                    {u"systemEndBalance"_s, s.value(u"systemEndBalance"_s).toDouble()},
                    {u"difference"_s, s.value(u"difference"_s).toDouble()},
                    {u"status"_s, s.value(u"status"_s)}};
    for (const auto &key : {u"closedAt"_s, u"notes"_s, u"bankReference"_s})
        if (s.contains(key))
            out.insert(key, s.value(key));
    return out;
}

// A row as the month close lists it, written straight as text: thousands of rows, each built as
// an object and written out again, cost more than reading them. Keys in the order an object
// keeps them.
void appendRow(std::string &out, const ReconciliationRow &t, const std::unordered_map<std::string, QString> &categoryNames)
{
    static const QString uncategorized = u"Uncategorized"_s;
    JsonObjectText row(out);
    row.utf8("_id", t.id).number("amount", t.amount);
    const auto category = categoryNames.find(t.categoryId);
    row.text("categoryName", category == categoryNames.end() ? uncategorized : category->second);
    if (t.clearedStatus)
        row.utf8("clearedStatus", *t.clearedStatus);
    row.utf8("date", t.date).utf8("description", t.description);
    if (t.isPending)
        row.field("isPending") += *t.isPending ? "true" : "false";
    if (t.merchantName)
        row.utf8("merchantName", *t.merchantName);
    row.utf8("month", t.monthOf());
    if (t.source)
        row.utf8("source", *t.source);
    row.utf8("type", t.type);
}

// ---- the queries ----

TextResult getReconciliation(CallContext &ctx, const QJsonObject &args)
{
    const auto account = visibleAccount(ctx, args);
    if (!account)
        return Unexpected(account.error());
    const QString month = args.value(u"month"_s).toString();
    if (!monthStart(month).isValid())
        return Unexpected(invalidMonth());
    const auto session = sessionOf(ctx, idOf(*account), month);
    if (!session)
        return std::string("null");
    const MonthRows figures = monthRows(ctx, *account, month);
    std::unordered_map<std::string, QString> categoryNames;
    for (const auto &c : ctx.householdDocs(kCategories))
        categoryNames.insert_or_assign(idOf(c).toStdString(), c.value(u"name"_s).toString());
    std::vector<const ReconciliationRow *> monthList, olderRows;
    // An earlier row of a month the household sealed can no longer be marked.
    const SealedMonths sealed = ctx.sealedMonths();
    const QString accountId = idOf(*account);
    const std::string firstDay = figures.firstDay.toStdString();
    for (const auto &t : figures.rows) {
        if (t.date >= firstDay)
            monthList.push_back(&t);
        else if (!t.isCleared() && !sealed.contains(accountId, QString::fromStdString(t.monthOf())))
            olderRows.push_back(&t);
    }
    const qint64 statement = centsOf(session->value(u"statementEndBalance"_s).toDouble());
    // A closed month shows what it was closed with; what moved since is its drift.
    const qint64 cleared = session->value(u"status"_s).toString() == kClosed
                               ? centsOf(session->value(u"systemEndBalance"_s).toDouble())
                               : figures.clearedCents;
    QJsonObject info{{u"_id"_s, idOf(*account)},
                     {u"name"_s, account->value(u"name"_s).toString()},
                     {u"type"_s, account->value(u"type"_s).toString()},
                     {u"last4"_s, account->value(u"last4"_s).toString()}};
    if (account->value(u"syncProvider"_s).isString())
        info.insert(u"syncProvider"_s, account->value(u"syncProvider"_s));
    const auto appendRows = [&](std::string &out, auto begin, auto end) {
        out += '[';
        for (auto it = begin; it != end; ++it) {
            if (it != begin)
                out += ',';
            appendRow(out, **it, categoryNames);
        }
        out += ']';
    };
    std::string out;
    out.reserve(std::size_t(monthList.size() + olderRows.size()) * 256 + 1024);
    {
        JsonObjectText answer(out);
        appendJsonText(answer.field("account"), info);
        answer.number("clearedBalance", units(cleared))
            .number("ledgerBalance", units(balanceCentsAt(ctx, *account, figures.lastDay)))
            .number("liveDifference", units(statement - cleared));
        // The newest of the earlier months' uncleared rows, oldest first among them.
        const std::size_t skip = olderRows.size() > std::size_t(kOlderUnclearedLimit) ? olderRows.size() - kOlderUnclearedLimit : 0;
        appendRows(answer.field("olderUncleared"), olderRows.cbegin() + std::ptrdiff_t(skip), olderRows.cend());
        appendJsonText(answer.field("session"), sessionJson(*session));
        appendRows(answer.field("transactions"), monthList.cbegin(), monthList.cend());
    }
    return out;
}

FunctionResult getAccountBankCheck(CallContext &ctx, const QJsonObject &args)
{
    const auto account = visibleAccount(ctx, args);
    if (!account)
        return Unexpected(account.error());
    const QDate first = monthStart(args.value(u"month"_s).toString());
    if (!first.isValid())
        return Unexpected(invalidMonth());
    if (!dayOfKey(args.value(u"today"_s).toString()).isValid())
        return Unexpected(refuse(u"INVALID_DATE"_s, u"Choose a real day."_s));
    const BankCheck check = bankCheckOf(ctx, *account, first);
    QJsonObject out{{u"state"_s, check.state}, {u"message"_s, check.message}};
    if (check.state == u"discrepancy"_s)
        out.insert(u"difference"_s, units(check.differenceCents));
    return QJsonValue(out);
}

// ---- the writes ----

FunctionResult startReconciliation(CallContext &ctx, const QJsonObject &args)
{
    const auto account = visibleAccount(ctx, args);
    if (!account)
        return Unexpected(account.error());
    const QString month = args.value(u"month"_s).toString();
    const QDate first = monthStart(month);
    if (!first.isValid())
        return Unexpected(invalidMonth());
    if (!hasBegun(ctx, first))
        return Unexpected(futureMonth());
    if (ctx.isSealed(idOf(*account), month))
        return Unexpected(FunctionFailure::monthClosed());
    // One reconciliation per account and month: starting again changes nothing.
    if (const auto existing = sessionOf(ctx, idOf(*account), month))
        return QJsonValue(idOf(*existing));
    const BankCheck check = bankCheckOf(ctx, *account, first);
    QJsonObject session{{u"householdId"_s, ctx.householdId}, {u"accountId"_s, idOf(*account)}, {u"month"_s, month},
                        {u"status"_s, kOpen}, {u"createdAt"_s, double(ctx.now())}};
    qint64 statement = 0;
    if (check.hasVerdict()) {
        statement = check.bankCents;
        session.insert(u"bankReference"_s, QJsonObject{{u"source"_s, check.source.isEmpty() ? u"bank"_s : check.source}});
    } else {
        if (!args.contains(u"statementEndBalance"_s))
            return Unexpected(refuse(u"STATEMENT_REQUIRED"_s, u"Enter the ending balance from your statement to start."_s));
        const auto cents = balanceCents(args.value(u"statementEndBalance"_s));
        if (!cents)
            return Unexpected(cents.error());
        statement = *cents;
    }
    const MonthRows figures = monthRows(ctx, *account, month);
    session.insert(u"statementEndBalance"_s, units(statement));
    session.insert(u"systemEndBalance"_s, units(figures.clearedCents));
    session.insert(u"difference"_s, units(statement - figures.clearedCents));
    return QJsonValue(ctx.db.insert(kReconciliations, session));
}

FunctionResult updateReconciliation(CallContext &ctx, const QJsonObject &args)
{
    const auto open = openSession(ctx, args);
    if (!open)
        return Unexpected(open.error());
    const auto cents = balanceCents(args.value(u"statementEndBalance"_s));
    if (!cents)
        return Unexpected(cents.error());
    // A balance typed over the bank's is the person's own.
    ctx.db.patch(kReconciliations, idOf(open->first),
                 {{u"statementEndBalance"_s, units(*cents)}, {u"bankReference"_s, QJsonValue::Null}});
    return QJsonValue(QJsonValue::Null);
}

FunctionResult setTransactionCleared(CallContext &ctx, const QJsonObject &args)
{
    const auto txn = ctx.editableTransaction(args.value(u"transactionId"_s).toString());
    if (!txn)
        return Unexpected(txn.error());
    if (txn->value(u"clearedStatus"_s).toString() == kReconciled)
        return Unexpected(refuse(u"ALREADY_RECONCILED"_s, u"This transaction is already reconciled."_s));
    const QString accountId = txn->value(u"accountId"_s).toString();
    if (!AccountAccess(ctx).account(accountId))
        return Unexpected(FunctionFailure::notFound(u"This transaction no longer exists."_s));
    // Only a row an open reconciliation shows: one of its month, or an uncleared one of the
    // months since the account's last closed month.
    const QString month = monthOfTransaction(*txn);
    const bool marking = args.value(u"cleared"_s).toBool();
    bool shown = false;
    for (const auto &s : ctx.db.select(DocumentQuery::from(kReconciliations).inHousehold(ctx.householdId)
                                           .where(DocumentKey::Account, accountId).where(DocumentKey::Status, kOpen))) {
        const QString m = s.value(u"month"_s).toString();
        if (m == month) {
            shown = true;
        } else if (marking && m > month && !isCleared(*txn)) {
            const auto closed = lastClosedBefore(ctx, accountId, m);
            shown = !closed || closed->value(u"month"_s).toString() < month;
        }
        if (shown)
            break;
    }
    if (!shown)
        return Unexpected(refuse(u"NOT_IN_RECONCILIATION"_s, u"Start this month's reconciliation to mark this transaction."_s));
    ctx.db.patch(kTransactions, idOf(*txn), {{u"clearedStatus"_s, marking ? QJsonValue(kCleared) : QJsonValue(QJsonValue::Null)}});
    return QJsonValue(QJsonValue::Null);
}

FunctionResult closeReconciliation(CallContext &ctx, const QJsonObject &args)
{
    // The mutation's one transaction: what it reads here is what it closes.
    const auto open = openSession(ctx, args);
    if (!open)
        return Unexpected(open.error());
    const auto &[session, account] = *open;
    const QString month = session.value(u"month"_s).toString();
    const MonthRows figures = monthRows(ctx, account, month);
    const qint64 statement = centsOf(session.value(u"statementEndBalance"_s).toDouble());
    if (statement != figures.clearedCents)
        return Unexpected(refuse(u"MONTH_NOT_BALANCED"_s, u"This month doesn't balance yet."_s));
    // The checks of a write to each row, made once: the rows are the caller's household's and
    // visible to the caller (read through its scope), the role was checked before the body ran,
    // and no row may lie in a closed month.
    const SealedMonths sealed = ctx.sealedMonths();
    const QString accountId = idOf(account);
    const auto isMarked = [](const ReconciliationRow &t) { return t.clearedStatus == "cleared"; };
    for (const auto &t : figures.rows)
        if (isMarked(t) && sealed.contains(accountId, QString::fromStdString(t.monthOf())))
            return Unexpected(FunctionFailure::monthClosed());
    std::vector<QString> marked;
    for (const auto &t : figures.rows)
        if (isMarked(t))
            marked.push_back(QString::fromStdString(t.id));
    // Thousands of rows, their cleared status alone: no key of theirs changes.
    ctx.db.setText(kTransactions, marked, {u"clearedStatus"_s, kCleared, kReconciled});
    ctx.db.patch(kReconciliations, idOf(session),
                 {{u"status"_s, kClosed}, {u"closedAt"_s, double(ctx.now())}, {u"difference"_s, 0.0},
                  {u"systemEndBalance"_s, units(figures.clearedCents)},
                  {u"figures"_s, SealedMonths::takeFigures(ctx.db, ctx.householdId, month, accountId, ctx.now())}});
    if (account.value(u"reconciledThrough"_s).toString() < month)
        ctx.db.patch(kAccounts, idOf(account), {{u"reconciledThrough"_s, month}});
    return QJsonValue(QJsonValue::Null);
}

FunctionResult closeAgain(CallContext &ctx, const QJsonObject &args)
{
    const QString month = args.value(u"month"_s).toString();
    if (!monthStart(month).isValid())
        return Unexpected(invalidMonth());
    if (const auto refused = SealedMonths::closeAgain(ctx, month))
        return Unexpected(*refused);
    return QJsonValue(QJsonValue::Null);
}

} // namespace reconciliation

// reconciliation:getReconciliation {accountId, month} → null without a reconciliation, else
//   {session, account: {_id, name, type, last4, syncProvider?}, clearedBalance (the last closed
//   month's end, else the opening balance, and the cleared rows after it through this month),
//   ledgerBalance, liveDifference (statement less cleared), transactions (the month's, by date),
//   olderUncleared (the newest 1,000 uncleared rows since the last closed month)}
// reconciliation:getAccountBankCheck {accountId, month, today} → {state: "matched" |
//   "discrepancy" | "unavailable", message, difference?}
// reconciliation:startReconciliation {accountId, month, statementEndBalance?} → the session's id;
//   the statement is taken from the bank where its check has a verdict.
// reconciliation:updateReconciliation {reconciliationId, statementEndBalance} → null
// reconciliation:setTransactionCleared {transactionId, cleared} → null
// reconciliation:closeReconciliation {reconciliationId} → null; MONTH_NOT_BALANCED unless the
//   cleared balance meets the statement to the cent.
// monthlyClose:closeAgain {month} → null: the sealed month takes its figures as they stand now,
//   for what the caller sees, and drifts no more; NOT_SEALED when it is not sealed.
// Refusals: NOT_FOUND, FORBIDDEN, MONTH_CLOSED, INVALID_MONTH, FUTURE_MONTH, INVALID_DATE,
//   INVALID_BALANCE, STATEMENT_REQUIRED, ALREADY_RECONCILED, NOT_IN_RECONCILIATION, NOT_SEALED.
void registerMonthCloseFunctions(FunctionTable &t)
{
    using namespace reconciliation;
    const ArgSpec accountId = ArgSpec{u"accountId"_s, ArgKind::String}.upTo(64);
    const ArgSpec month = ArgSpec{u"month"_s, ArgKind::String}.upTo(7);
    const ArgSpec reconciliationId = ArgSpec{u"reconciliationId"_s, ArgKind::String}.upTo(64);
    t.add(u"reconciliation:getReconciliation"_s, textQuery({accountId, month}, getReconciliation));
    t.add(u"reconciliation:getAccountBankCheck"_s,
          query({accountId, month, ArgSpec{u"today"_s, ArgKind::String}.upTo(10)}, getAccountBankCheck));
    t.add(u"reconciliation:startReconciliation"_s,
          writeMutation({accountId, month, {u"statementEndBalance"_s, ArgKind::Number, true}}, startReconciliation));
    t.add(u"reconciliation:updateReconciliation"_s,
          writeMutation({reconciliationId, {u"statementEndBalance"_s, ArgKind::Number}}, updateReconciliation));
    t.add(u"reconciliation:setTransactionCleared"_s,
          writeMutation({ArgSpec{u"transactionId"_s, ArgKind::String}.upTo(64), {u"cleared"_s, ArgKind::Boolean}},
                        setTransactionCleared));
    t.add(u"reconciliation:closeReconciliation"_s, writeMutation({reconciliationId}, closeReconciliation));
    t.add(u"monthlyClose:closeAgain"_s, writeMutation({month}, closeAgain));
}

} // namespace fenlark::localbackend
