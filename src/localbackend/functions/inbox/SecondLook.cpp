/*
 * Builds one answer from two independent passes over the stored rows: first the recurring series,
 * then the month's transactions. The request handler checks the month, runs both passes through
 * `figures::secondLook` and turns the plain structs into JSON. The passes share a map of
 * categories by id, which helps tell a series' direction in the first and names and filters
 * charges in the second. Only the charge pass depends on budgets, so it can be skipped while the
 * series found before it are still returned.
 */
#include "localbackend/functions/inbox/SecondLook.h"

#include "localbackend/functions/categories/CategoryFunctions.h"
#include "localbackend/functions/ledger/LedgerFigures.h"
#include "localbackend/functions/recurring/RecurringFunctions.h"
#include "localbackend/store/DayNumber.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/TableNames.h"

#include <QHash>
#include <QJsonArray>
#include <QSet>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace {

// Every charge a page may offer once it leaves out what the member kept, which the app's memory
// holds at most 200 of.
constexpr std::size_t kMostCharges = 203;

bool isAutomatic(const QJsonObject &t)
{
    return t.value(u"categorizationDecision"_s).toObject().value(u"resolution"_s).toString() == u"automatic"_s;
}

// Transfers and halves of a linked pair are looked at elsewhere.
bool isStandalone(const QJsonObject &t)
{
    return !t.value(u"isTransfer"_s).toBool() && t.value(u"linkedTransactionId"_s).toString().isEmpty();
}

// A category with no stored type counts as an expense one. The name is compared trimmed and
// without regard to case, so " uncategorized " is ruled out too.
bool isPlainExpenseCategory(const QJsonObject &category)
{
    return !category.value(u"isSystem"_s).toBool() && category.value(u"type"_s).toString(u"Expense"_s) == u"Expense"_s
        && category.value(u"name"_s).toString().trimmed().compare(u"Uncategorized"_s, Qt::CaseInsensitive) != 0;
}

// A display name made only of blanks counts as missing, so the description stands in for it.
QString titleOf(const QJsonObject &t)
{
    const QString display = t.value(u"displayName"_s).toString();
    return display.trimmed().isEmpty() ? t.value(u"description"_s).toString() : display;
}

} // namespace

namespace figures {

SecondLook secondLook(const CallContext &ctx, const QString &month)
{
    SecondLook out;
    QHash<QString, QJsonObject> categoryById;
    for (const auto &c : ctx.householdDocs(u"categories"_s))
        categoryById.insert(c.value(u"_id"_s).toString(), c);

    // Refunds of any month: a series is worth a second look until its deposits are booked as
    // what they are. Only the few running income series read their rows, through the parent index.
    for (const auto &s : *recurring::keptSeriesStates(ctx, recurring::householdToday(ctx))) {
        // An empty lifecycle passes as active; any other value but "active" drops the series.
        const QString lifecycle = s.doc.value(u"lifecycle"_s).toString();
        if (s.rows.count == 0 || s.timing.status != u"confirmed"_s || (!lifecycle.isEmpty() && lifecycle != u"active"_s)
            || s.doc.value(u"kind"_s).toString() == u"transfer"_s
            || recurring::directionOf(s.doc, categoryById, s.rows.lastAmount, true) != u"inflow"_s)
            continue;
        const QString id = s.doc.value(u"_id"_s).toString();
        int refunds = 0;
        for (const auto &t : ctx.db.select(ctx.inHousehold(kTransactions).where(DocumentKey::Parent, id)))
            refunds += t.value(u"type"_s).toString() == u"Refund/Return"_s ? 1 : 0;
        if (refunds > 0)
            out.series.push_back({id, s.doc.value(u"name"_s).toString(), dayKey(s.timing.lastSeen),
                                  recurring::cadenceLabel(s.doc.value(u"cadence"_s).toString(u"irregular"_s)),
                                  std::abs(s.rows.lastAmount), refunds});
    }

    // The budgeted categories of the month, on each side.
    QSet<QString> personal, joint;
    // A budget of zero does not count, so its category's charges can still be offered. One
    // category may stand in both sets.
    for (const auto &b : ctx.db.select(ctx.inHousehold(u"budgets"_s).inMonth(month)))
        if (b.value(u"month"_s).toString() == month && b.value(u"amount"_s).toDouble() > 0 && categories::isVisibleBudget(ctx, b))
            (categories::isPersonal(b) ? personal : joint).insert(b.value(u"categoryId"_s).toString());
    // With both sets empty no category would count as budgeted, and every charge passing the other
    // tests would be offered; the series already found are kept.
    if (personal.isEmpty() && joint.isEmpty())
        return out;
    QSet<QString> privateAccounts;
    for (const auto &a : ctx.householdDocs(u"accounts"_s))
        if (a.value(u"visibility"_s).toString() == u"private"_s)
            privateAccounts.insert(a.value(u"_id"_s).toString());

    for (const auto &t : ctx.db.select(ctx.inHousehold(kTransactions).inMonth(month))) {
        const qint64 cents = centsOf(t.value(u"amount"_s).toDouble());
        // Charges are negative, so the test reads backwards: -24.99 is -2499 cents and is skipped,
        // -25.00 is -2500 and stays.
        if (t.value(u"type"_s).toString() != u"Expense"_s || cents > -2500 || !isAutomatic(t) || !isStandalone(t)
            || t.value(u"isCategorySplit"_s).toBool())
            continue;
        const QString categoryId = t.value(u"categoryId"_s).toString();
        const auto category = categoryById.constFind(categoryId);
        // A charge whose category is not among the household's is dropped here, before the
        // iterator is dereferenced below.
        if (category == categoryById.constEnd() || !isPlainExpenseCategory(*category))
            continue;
        // Only the account's own side counts: with groceries budgeted jointly alone, a 40.00
        // grocery charge on a private account is still offered.
        const QSet<QString> &budgeted = privateAccounts.contains(t.value(u"accountId"_s).toString()) ? personal : joint;
        if (budgeted.contains(categoryId))
            continue;
        out.charges.push_back({t.value(u"_id"_s).toString(), titleOf(t), t.value(u"date"_s).toString(), categoryId,
                               category->value(u"name"_s).toString(), cents});
    }
    // Ascending cents put the largest charge first, as -9000 sorts before -2500. The id settles
    // what amount and date leave equal, so the order does not hang on how the rows were read.
    std::sort(out.charges.begin(), out.charges.end(), [](const SecondLook::Charge &a, const SecondLook::Charge &b) {
        if (a.cents != b.cents)
            return a.cents < b.cents;
        if (a.date != b.date)
            return a.date > b.date;
        return a.id < b.id;
    });
    // Cut only after sorting, so what falls off is the smallest charges.
    if (out.charges.size() > kMostCharges)
        out.charges.resize(kMostCharges);
    return out;
}

} // namespace figures

FunctionResult getSecondLook(CallContext &ctx, const QJsonObject &args)
{
    const QString month = args.value(u"month"_s).toString();
    // Refused before any row is read, since the month goes into the queries as it stands.
    if (!categories::monthOf(month))
        return Unexpected(refuse(u"INVALID_MONTH"_s, u"Pick a real month."_s));
    const figures::SecondLook look = figures::secondLook(ctx, month);
    QJsonArray series, charges;
    for (const auto &s : look.series)
        series.append(QJsonObject{{u"seriesId"_s, s.id}, {u"name"_s, s.name}, {u"amount"_s, s.amount},
                                  {u"lastSeenDate"_s, s.lastSeenDate}, {u"cadenceLabel"_s, s.cadenceLabel},
                                  {u"refundCount"_s, s.refunds}});
    for (const auto &c : look.charges)
        charges.append(QJsonObject{{u"transactionId"_s, c.id}, {u"name"_s, c.name}, {u"amount"_s, amountOf(c.cents)},
                                   {u"date"_s, c.date}, {u"categoryId"_s, c.categoryId}, {u"categoryName"_s, c.categoryName}});
    return QJsonValue(QJsonObject{{u"series"_s, series}, {u"charges"_s, charges}});
}

} // namespace fenlark::localbackend
