/*
 * Keeps set-asides, reserves that grow by a monthly share until the irregular bill they are for is
 * paid. A recurring series that qualifies becomes a set-aside on acceptance; posting then adds the
 * shares of the months not yet booked, and a confirmed release takes the bill out of the balance
 * and moves the due date on. Listing and suggesting only read, so the balance changes only through
 * posting and releases. The last booked month and the remembered transaction ids are kept in the
 * set-aside's own document, and they are what makes a repeated post or release harmless.
 */
#include "localbackend/functions/inbox/AccrualFunctions.h"

#include "localbackend/store/DayNumber.h"
#include "localbackend/store/Money.h"
#include "localbackend/store/TableNames.h"
#include "localbackend/functions/AccountAccess.h"
#include "localbackend/functions/categories/CategoryFunctions.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/functions/recurring/RecurringFunctions.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace {

namespace accrualfns {

const QString kActive = u"active"_s;
const QString kCustom = u"custom"_s;

// Bounds both the custom interval a caller may set and how many months one posting can catch up
// on.
constexpr int kMaxIntervalMonths = 120;
constexpr double kMaxAmount = 1e12;
// The releases and the declined bills a set-aside remembers, newest kept.
constexpr qsizetype kRemembered = 200;
// Shared by all the set-asides in one answer, not granted to each.
constexpr int kMaxSuggestions = 20;
// How far from its due date a bill still counts as the one a reserve is for.
constexpr int kBillWindowDays = 45;

struct Frequency {
    QString value;
    int months;
};
// Also read with a series' cadence, so the names here must match the cadence names. "custom" is
// absent on purpose: its months come from the caller.
const Frequency kFrequencies[] = {{u"annual"_s, 12}, {u"semiannual"_s, 6}, {u"quarterly"_s, 3}, {u"monthly"_s, 1}};

// Answers nothing for "custom" and for unknown names alike; updateAccrual tells the two apart by
// testing for "custom" itself.
std::optional<int> fixedMonths(const QString &frequency)
{
    for (const auto &f : kFrequencies)
        if (f.value == frequency)
            return f.months;
    return std::nullopt;
}

// The first of the month in the household's own calendar, so that months can be compared and
// stepped as plain dates.
QDate thisMonthOf(const CallContext &ctx)
{
    const QDate today = recurring::householdToday(ctx);
    return QDate(today.year(), today.month(), 1);
}

FunctionFailure accrualNotFound() { return FunctionFailure::notFound(u"This set-aside no longer exists."_s); }

// The household's set-asides the caller sees: the joint ones and the caller's personal ones.
QList<QJsonObject> visibleAccruals(const CallContext &ctx)
{
    QList<QJsonObject> docs = ctx.householdDocs(kAccruals);
    docs.removeIf([&](const QJsonObject &a) { return !categories::isVisibleBudget(ctx, a); });
    // Day keys are compared as text, and a set-aside with no due date sorts first. The order
    // matters beyond display: it decides which set-asides fill the limited list of release
    // suggestions.
    std::stable_sort(docs.begin(), docs.end(), [](const QJsonObject &a, const QJsonObject &b) {
        return a.value(u"nextDueDate"_s).toString() < b.value(u"nextDueDate"_s).toString();
    });
    return docs;
}

// A set-aside hidden from the caller gives the same empty answer as a missing one, so callers
// report both as no longer existing.
std::optional<QJsonObject> visibleAccrual(const CallContext &ctx, const QString &id)
{
    auto accrual = ctx.owned(kAccruals, id);
    if (!accrual || !categories::isVisibleBudget(ctx, *accrual))
        return std::nullopt;
    return accrual;
}

// The one test of whether a set-aside has a usable amount. Missing, null, zero, negative and
// non-finite values all count as none, which is how an amount cleared by updateAccrual is read.
std::optional<double> expectedOf(const QJsonObject &accrual)
{
    const QJsonValue v = accrual.value(u"expectedAmount"_s);
    if (!v.isDouble() || !std::isfinite(v.toDouble()) || v.toDouble() <= 0)
        return std::nullopt;
    return v.toDouble();
}

// Never below 1, since the result is used as a divisor and as the step of the loop that advances
// the due date. A missing or unusable value counts as a year.
int intervalOf(const QJsonObject &accrual)
{
    const int months = accrual.value(u"intervalMonths"_s).toInt();
    return months >= 1 ? months : 12;
}

// Without an expected amount the share is 0, which also makes dueMonths answer that nothing is to
// be booked.
double monthlyOf(const QJsonObject &accrual)
{
    const auto expected = expectedOf(accrual);
    return expected ? roundCents(*expected / intervalOf(accrual)) : 0.0;
}

// What one month books: the monthly share, rounded to the cent, except in the month the bill is
// due, whose share takes the remainder, so that a cycle's shares add up to the amount.
double shareOf(const QJsonObject &accrual, const QDate &month)
{
    // Only the month of the stored due date gets the remainder. Posting does not move that date,
    // so while a bill is overdue the later months book the plain share.
    const auto expected = expectedOf(accrual);
    const QDate due = dayOfKey(accrual.value(u"nextDueDate"_s).toString());
    if (!expected || !due.isValid() || due.year() != month.year() || due.month() != month.month())
        return monthlyOf(accrual);
    // For 100 a year the share is 8.33, eleven of them make 91.63, and the due month books 8.37.
    // With tiny amounts the rounded shares can exceed the total: 0.07 a year gives 0.01 a month,
    // so the remainder would be -0.04 and is held at 0.
    return std::max(0.0, roundCents(*expected - monthlyOf(accrual) * (intervalOf(accrual) - 1)));
}

// The months still to book, oldest first: from the one after the last booked (or from the
// set-aside's first month) to this month. Only an active set-aside with an amount books any.
std::vector<QDate> dueMonths(const QJsonObject &accrual, const QDate &thisMonth)
{
    if (accrual.value(u"status"_s).toString() != kActive || monthlyOf(accrual) <= 0)
        return {};
    // With neither a last booked month nor a start month that can be read, only the current month
    // is booked.
    QDate from = thisMonth;
    if (const auto last = categories::monthOf(accrual.value(u"lastPostedMonth"_s).toString()))
        from = last->addMonths(1);
    else if (const auto first = categories::monthOf(accrual.value(u"startMonth"_s).toString()))
        from = *first;
    // Caps the catch-up at 120 months including this one, so a very old or wrong month in the
    // document cannot cause an endless run of bookings.
    from = std::max(from, thisMonth.addMonths(-(kMaxIntervalMonths - 1)));
    std::vector<QDate> out;
    // Last booked in March and now in June gives April, May and June. If this month is already
    // booked, the start lies after it and the list is empty.
    for (QDate m = from; m <= thisMonth; m = m.addMonths(1))
        out.push_back(m);
    return out;
}

QHash<QString, QJsonObject> categoriesById(const CallContext &ctx)
{
    QHash<QString, QJsonObject> out;
    for (const auto &c : ctx.householdDocs(u"categories"_s))
        out.insert(c.value(u"_id"_s).toString(), c);
    return out;
}

// Builds the row shown for one set-aside, with the derived figures computed on each read instead
// of stored. The category name and the expected amount are left out when there is none.
QJsonObject itemOf(const QJsonObject &a, const QHash<QString, QJsonObject> &categories)
{
    // The funded percentage below divides by the expected amount, which expectedOf guarantees is
    // above 0. A balance of 300 towards 1200 gives 25, and an overfilled reserve gives more than
    // 100.
    const double balance = roundCents(a.value(u"balance"_s).toDouble());
    const auto expected = expectedOf(a);
    QJsonObject o{{u"_id"_s, a.value(u"_id"_s)},
                  {u"name"_s, a.value(u"name"_s).toString()},
                  {u"categoryId"_s, a.value(u"categoryId"_s).toString()},
                  {u"status"_s, a.value(u"status"_s).toString(kActive)},
                  {u"frequency"_s, a.value(u"frequency"_s).toString()},
                  {u"intervalMonths"_s, intervalOf(a)},
                  {u"nextDueDate"_s, a.value(u"nextDueDate"_s).toString()},
                  {u"monthlyAccrual"_s, monthlyOf(a)},
                  {u"balance"_s, balance},
                  {u"fundedPercent"_s, expected ? roundCents(balance / *expected * 100.0) : 0.0}};
    if (const auto c = categories.constFind(a.value(u"categoryId"_s).toString()); c != categories.constEnd())
        o.insert(u"categoryName"_s, c->value(u"name"_s).toString());
    if (expected)
        o.insert(u"expectedAmount"_s, *expected);
    return o;
}

// Reads both shapes of remembered list: "releases" holds objects with a "transactionId", while
// "dismissedTransactionIds" holds bare ids.
QStringList remembered(const QJsonObject &accrual, const QString &key)
{
    QStringList out;
    for (const auto &v : accrual.value(key).toArray())
        out.append(v.isObject() ? v.toObject().value(u"transactionId"_s).toString() : v.toString());
    return out;
}

// Relies on callers appending at the end, so that the first entry is the oldest. Once an id drops
// out, the set-aside no longer knows that it handled that transaction.
QJsonArray keepNewest(QJsonArray list)
{
    while (list.size() > kRemembered)
        list.removeFirst();
    return list;
}

// A query, so it books nothing itself: "needsPosting" tells the caller that ensureAccrualsPosted
// has months to add and that the balances listed are still without them.
FunctionResult listAccruals(CallContext &ctx, const QJsonObject &)
{
    const QDate thisMonth = thisMonthOf(ctx);
    const auto categories = categoriesById(ctx);
    bool needsPosting = false;
    QJsonArray items;
    for (const auto &a : visibleAccruals(ctx)) {
        needsPosting = needsPosting || !dueMonths(a, thisMonth).empty();
        items.append(itemOf(a, categories));
    }
    return QJsonValue(QJsonObject{{u"needsPosting"_s, needsPosting}, {u"accruals"_s, items}});
}

// The bill a reserve is for: a settled charge, neither a transfer nor split.
bool isBill(const QJsonObject &t)
{
    // Charges are negative amounts. A transfer can be marked by its flag or by its type, so both
    // are tested.
    const QString type = t.value(u"type"_s).toString();
    return t.value(u"amount"_s).toDouble() < 0 && !t.value(u"isPending"_s).toBool() && !t.value(u"isTransfer"_s).toBool()
        && type != u"Transfer"_s && type != u"Credit Card Payment"_s && !t.value(u"isCategorySplit"_s).toBool();
}

// The user's own name for a transaction wins, unless it is blank.
QString describe(const QJsonObject &t)
{
    const QString shown = t.value(u"displayNameOverride"_s).toString().trimmed();
    return shown.isEmpty() ? t.value(u"description"_s).toString() : shown;
}

// Finds, for each active set-aside with money in it, the recent charges that may be its bill. The
// caller then answers each one with confirmRelease or dismissRelease, after which it is not
// offered again while remembered.
FunctionResult getAccrualReleaseSuggestions(CallContext &ctx, const QJsonObject &)
{
    const QDate today = recurring::householdToday(ctx);
    const auto categories = categoriesById(ctx);
    QJsonArray out;
    for (const auto &a : visibleAccruals(ctx)) {
        const double reserve = roundCents(a.value(u"balance"_s).toDouble());
        const QDate due = dayOfKey(a.value(u"nextDueDate"_s).toString());
        if (a.value(u"status"_s).toString() != kActive || reserve <= 0 || !due.isValid())
            continue;
        // The window runs 45 days either side of the due date but stops at today. For a bill due
        // 30 June it opens on 16 May, so on 1 May the start lies after the end and the set-aside
        // is skipped.
        const QDate from = due.addDays(-kBillWindowDays), to = std::min(due.addDays(kBillWindowDays), today);
        if (from > to)
            continue;
        const QString days[] = {dayKey(from), dayKey(to)};
        const QString categoryId = a.value(u"categoryId"_s).toString(), seriesId = a.value(u"recurringSeriesId"_s).toString();
        // Its category's charges and its series' own, each once.
        QList<QJsonObject> rows = ctx.db.select(ctx.inHousehold(kTransactions).where(DocumentKey::Category, categoryId).days(days[0], days[1]));
        // Finds the series' charges even when they are filed under another category. A charge
        // matching both selections arrives twice and is dropped below by its id.
        if (!seriesId.isEmpty())
            rows += ctx.db.select(ctx.inHousehold(kTransactions).where(DocumentKey::Parent, seriesId).days(days[0], days[1]));
        // Both paid and refused bills are excluded, each only for this set-aside; another one in
        // the same category can still be offered the same charge.
        const QStringList handled = remembered(a, u"releases"_s) + remembered(a, u"dismissedTransactionIds"_s);
        const auto expected = expectedOf(a);
        QSet<QString> seen;
        // The predicate also records the ids it keeps, so the first copy of a charge stays and a
        // later one goes. With 600 expected, a charge of 299.99 is dropped and one of 300 is kept;
        // without an expected amount every size passes.
        rows.removeIf([&](const QJsonObject &t) {
            const QString id = t.value(u"_id"_s).toString();
            if (seen.contains(id) || handled.contains(id) || !isBill(t))
                return true;
            seen.insert(id);
            // A charge much smaller than the bill is not the bill.
            return expected && std::abs(t.value(u"amount"_s).toDouble()) < *expected / 2;
        });
        // Newest first, with the id settling equal dates so that the order is the same on every
        // call.
        std::sort(rows.begin(), rows.end(), [](const QJsonObject &x, const QJsonObject &y) {
            const QString dx = x.value(u"date"_s).toString(), dy = y.value(u"date"_s).toString();
            return dx != dy ? dx > dy : x.value(u"_id"_s).toString() > y.value(u"_id"_s).toString();
        });
        for (const auto &t : rows) {
            // Leaves only the inner loop. The remaining set-asides are still visited but add
            // nothing, as the list stays full.
            if (out.size() >= kMaxSuggestions)
                break;
            const double amount = roundCents(std::abs(t.value(u"amount"_s).toDouble()));
            // "shortfall" is the part of the bill the reserve cannot cover: a bill of 600 against
            // a reserve of 450 gives 150, and a fully covered one gives 0.
            QJsonObject s{{u"accrualId"_s, a.value(u"_id"_s)},
                          {u"accrualName"_s, a.value(u"name"_s).toString()},
                          {u"categoryId"_s, categoryId},
                          {u"transactionId"_s, t.value(u"_id"_s)},
                          {u"transactionDate"_s, t.value(u"date"_s).toString()},
                          {u"description"_s, describe(t)},
                          {u"amount"_s, amount},
                          {u"expectedAmount"_s, expected.value_or(0.0)},
                          {u"nextDueDate"_s, a.value(u"nextDueDate"_s).toString()},
                          {u"reserveBalance"_s, reserve},
                          {u"shortfall"_s, roundCents(std::max(0.0, amount - reserve))}};
            if (const auto c = categories.constFind(categoryId); c != categories.constEnd())
                s.insert(u"categoryName"_s, c->value(u"name"_s).toString());
            out.append(s);
        }
    }
    return QJsonValue(out);
}

// A monthly bill has nothing to spread over several months, so it is left out although a set-aside
// may be edited to that frequency.
const QStringList kLumpyCadences{u"annual"_s, u"semiannual"_s, u"quarterly"_s};

// Whether a series is a lumpy bill worth setting aside for: a running, tracked charge that comes
// quarterly, twice a year or yearly, with an amount.
bool isLumpyBill(const recurring::SeriesState &s, const QHash<QString, QJsonObject> &categories)
{
    // The series' own direction decides whether it is income; the category's type is asked only
    // when no direction is stored.
    const QString direction = s.doc.value(u"direction"_s).toString();
    const bool income = direction == u"inflow"_s
        || (direction.isEmpty() && categories.value(s.doc.value(u"categoryId"_s).toString()).value(u"type"_s).toString() == u"Income"_s);
    return !income && kLumpyCadences.contains(s.doc.value(u"cadence"_s).toString()) && recurring::isForecast(s)
        && recurring::expectedAmountOf(s) > 0 && s.timing.next.isValid() && s.doc.value(u"kind"_s).toString() != u"transfer"_s;
}

// A series on a private account gives a personal set-aside.
QString scopeOf(const CallContext &ctx, const QJsonObject &series)
{
    // An account that is missing, or that has no owner, gives a joint set-aside.
    const auto account = ctx.owned(u"accounts"_s, series.value(u"accountId"_s).toString());
    return account && !AccountAccess(ctx).ownerOf(*account).isEmpty() ? u"personal"_s : u"joint"_s;
}

// Expects a series that passed isLumpyBill, which ensures a valid next date, a positive amount and
// a cadence found in the frequency table. Acceptance copies its fields from here, so what is
// stored matches what would be suggested at that moment.
QJsonObject suggestionOf(const CallContext &ctx, const recurring::SeriesState &s, const QHash<QString, QJsonObject> &categories)
{
    const QString cadence = s.doc.value(u"cadence"_s).toString();
    const int months = fixedMonths(cadence).value_or(12);
    const double expected = roundCents(recurring::expectedAmountOf(s));
    QJsonObject o{{u"recurringSeriesId"_s, s.doc.value(u"_id"_s)},
                  {u"name"_s, s.doc.value(u"name"_s).toString()},
                  {u"categoryId"_s, s.doc.value(u"categoryId"_s).toString()},
                  {u"cadence"_s, cadence},
                  {u"intervalMonths"_s, months},
                  {u"expectedAmount"_s, expected},
                  {u"nextDueDate"_s, dayKey(s.timing.next)},
                  {u"monthlyAccrual"_s, roundCents(expected / months)},
                  {u"scope"_s, scopeOf(ctx, s.doc)}};
    if (const auto c = categories.constFind(s.doc.value(u"categoryId"_s).toString()); c != categories.constEnd())
        o.insert(u"categoryName"_s, c->value(u"name"_s).toString());
    return o;
}

// Series that have a set-aside of any status: a dropped one is not suggested again.
QSet<QString> seriesWithAccruals(const CallContext &ctx)
{
    // Reads the whole household's set-asides rather than those the caller sees, so a series
    // covered by another member's personal set-aside is not suggested either.
    QSet<QString> out;
    for (const auto &a : ctx.householdDocs(kAccruals))
        if (const QString id = a.value(u"recurringSeriesId"_s).toString(); !id.isEmpty())
            out.insert(id);
    return out;
}

// Offers each qualifying series without a set-aside. Nothing is stored until
// acceptAccrualSuggestion is called with the series id.
FunctionResult inferAccrualsFromHistory(CallContext &ctx, const QJsonObject &)
{
    const auto categories = categoriesById(ctx);
    const auto tracked = seriesWithAccruals(ctx);
    QJsonArray out;
    for (const auto &s : recurring::seriesStates(ctx, recurring::householdToday(ctx)))
        if (isLumpyBill(s, categories) && !tracked.contains(s.doc.value(u"_id"_s).toString()))
            out.append(suggestionOf(ctx, s, categories));
    return QJsonValue(out);
}

// Books the outstanding shares of the set-asides the caller sees. It can be called at any time,
// since a month already booked is not among the due months.
FunctionResult ensureAccrualsPosted(CallContext &ctx, const QJsonObject &)
{
    const QDate thisMonth = thisMonthOf(ctx);
    qint64 posted = 0;
    for (const auto &a : visibleAccruals(ctx)) {
        const auto months = dueMonths(a, thisMonth);
        if (months.empty())
            continue;
        // Every month since the last booking, once: the month booked goes with the balance.
        double balance = a.value(u"balance"_s).toDouble();
        for (const QDate &month : months)
            balance += shareOf(a, month);
        // Rounds once after the sum, which removes the small binary errors that adding cents as
        // doubles leaves behind.
        balance = roundCents(balance);
        // Balance and booked month must be written together: with only the first, the next call
        // would add the same shares again. The month is the current one, as the list of due months
        // always ends there.
        ctx.db.patch(kAccruals, a.value(u"_id"_s).toString(), {{u"balance"_s, balance}, {u"lastPostedMonth"_s, monthKey(thisMonth)}});
        // Counts months per set-aside, so three months for one and one month for another answer 4.
        posted += qint64(months.size());
    }
    return QJsonValue(QJsonObject{{u"postedMonths"_s, double(posted)}});
}

// The set-aside and the bill a release names, both the caller's household's and seen by the caller.
struct ReleaseTarget {
    QJsonObject accrual, bill;
};
// The checks shared by confirming and dismissing. The bill is tested again here because the caller
// sends any transaction id, not necessarily one that was suggested; neither the date window nor
// the half-amount rule is applied.
Expected<ReleaseTarget, FunctionFailure> releaseTarget(const CallContext &ctx, const QJsonObject &args)
{
    auto accrual = visibleAccrual(ctx, args.value(u"accrualId"_s).toString());
    if (!accrual)
        return Unexpected(accrualNotFound());
    auto bill = ctx.owned(kTransactions, args.value(u"transactionId"_s).toString());
    if (!bill)
        return Unexpected(FunctionFailure::notFound(u"This transaction no longer exists."_s));
    if (!isBill(*bill))
        return Unexpected(refuse(u"NOT_A_BILL"_s, u"Only a settled charge can be paid from a set-aside."_s));
    return ReleaseTarget{std::move(*accrual), std::move(*bill)};
}

// Pays a bill from the reserve and starts the next cycle. Repeating it for the same bill succeeds
// without taking the money twice or moving the due date again.
FunctionResult confirmRelease(CallContext &ctx, const QJsonObject &args)
{
    const auto target = releaseTarget(ctx, args);
    if (!target)
        return Unexpected(target.error());
    const QJsonObject &a = target->accrual;
    const QString billId = target->bill.value(u"_id"_s).toString();
    if (remembered(a, u"releases"_s).contains(billId))
        return QJsonValue(QJsonValue::Null); // paid from the reserve once
    // A negative balance counts as an empty reserve, so the amount paid is never below 0.
    const double reserve = std::max(0.0, a.value(u"balance"_s).toDouble());
    // Takes no more than the reserve holds: a bill of 620 against 600 pays 600 and leaves 0. The
    // rest of the bill is not carried over as a debt.
    const double paid = roundCents(std::min(std::abs(target->bill.value(u"amount"_s).toDouble()), reserve));
    const QDate billDay = dayOfKey(target->bill.value(u"date"_s).toString());
    // The bill settles its due date, early or late: the next one is an interval on, past the bill.
    const QDate due = dayOfKey(a.value(u"nextDueDate"_s).toString());
    // Without a readable due date the count starts from the bill's own day.
    QDate next = (due.isValid() ? due : billDay).addMonths(intervalOf(a));
    // A quarterly bill due 10 January but paid 20 April first gives 10 April, which is already
    // past, and then 10 July. The interval is at least 1, so each step moves forward and the loop
    // ends.
    while (next.isValid() && next <= billDay)
        next = next.addMonths(intervalOf(a));
    QJsonArray releases = a.value(u"releases"_s).toArray();
    releases.append(QJsonObject{{u"transactionId"_s, billId}, {u"amount"_s, paid}, {u"date"_s, target->bill.value(u"date"_s)}});
    // The balance, the remembered release and the new due date go in one patch, so the guard
    // against paying twice is stored along with the payment it guards.
    ctx.db.patch(kAccruals, a.value(u"_id"_s).toString(),
                 {{u"balance"_s, roundCents(reserve - paid)}, {u"releases"_s, keepNewest(releases)}, {u"nextDueDate"_s, dayKey(next)}});
    return QJsonValue(QJsonValue::Null);
}

// Records that a charge is not this set-aside's bill. The balance and the due date stay as they
// are, and a second dismissal changes nothing.
FunctionResult dismissRelease(CallContext &ctx, const QJsonObject &args)
{
    const auto target = releaseTarget(ctx, args);
    if (!target)
        return Unexpected(target.error());
    const QString billId = target->bill.value(u"_id"_s).toString();
    if (remembered(target->accrual, u"dismissedTransactionIds"_s).contains(billId))
        return QJsonValue(QJsonValue::Null);
    QJsonArray dismissed = target->accrual.value(u"dismissedTransactionIds"_s).toArray();
    dismissed.append(billId);
    ctx.db.patch(kAccruals, target->accrual.value(u"_id"_s).toString(), {{u"dismissedTransactionIds"_s, keepNewest(dismissed)}});
    return QJsonValue(QJsonValue::Null);
}

// Turns a series into a set-aside. The caller sends only the series id; the amount, the dates and
// the scope are worked out afresh here.
FunctionResult acceptAccrualSuggestion(CallContext &ctx, const QJsonObject &args)
{
    const QString seriesId = args.value(u"recurringSeriesId"_s).toString();
    const auto series = ctx.owned(kRecurringSeries, seriesId);
    if (!series || series->value(u"status"_s).toString() == u"suppressed"_s)
        return Unexpected(FunctionFailure::notFound(u"This recurring series no longer exists."_s));
    // Makes a repeated acceptance answer the existing set-aside instead of creating a second one.
    // An archived one does not count, so a series dropped earlier can be started again this way
    // although it is no longer suggested.
    for (const auto &a : ctx.householdDocs(kAccruals))
        if (a.value(u"recurringSeriesId"_s).toString() == seriesId && a.value(u"status"_s).toString() != u"archived"_s)
            return QJsonValue(QJsonObject{{u"accrualId"_s, a.value(u"_id"_s)}}); // started already
    const auto categories = categoriesById(ctx);
    for (const auto &s : recurring::seriesStates(ctx, recurring::householdToday(ctx))) {
        if (s.doc.value(u"_id"_s).toString() != seriesId)
            continue;
        // Leads to the refusal after the loop, as does a series that is not among the computed
        // states.
        if (!isLumpyBill(s, categories))
            break;
        const QJsonObject suggestion = suggestionOf(ctx, s, categories);
        // Starts with an empty balance and no last booked month, so the first posting begins with
        // "startMonth", the current month, and does not book earlier ones.
        QJsonObject accrual{{u"householdId"_s, ctx.householdId},
                            {u"name"_s, suggestion.value(u"name"_s)},
                            {u"categoryId"_s, suggestion.value(u"categoryId"_s)},
                            {u"status"_s, kActive},
                            {u"frequency"_s, suggestion.value(u"cadence"_s)},
                            {u"intervalMonths"_s, suggestion.value(u"intervalMonths"_s)},
                            {u"expectedAmount"_s, suggestion.value(u"expectedAmount"_s)},
                            {u"nextDueDate"_s, suggestion.value(u"nextDueDate"_s)},
                            {u"balance"_s, 0.0},
                            {u"startMonth"_s, monthKey(thisMonthOf(ctx))},
                            {u"recurringSeriesId"_s, seriesId},
                            {u"scope"_s, suggestion.value(u"scope"_s)}};
        if (suggestion.value(u"scope"_s).toString() == u"personal"_s && ctx.identity)
            accrual.insert(u"userId"_s, ctx.identity->userId);
        return QJsonValue(QJsonObject{{u"accrualId"_s, ctx.db.insert(kAccruals, accrual)}});
    }
    return Unexpected(refuse(u"NOT_A_LUMPY_BILL"_s, u"Only a quarterly, twice-a-year or yearly bill can be set aside for."_s));
}

// Checks every field before the single patch, so a refused edit changes nothing. The balance and
// the last booked month are untouched: a new amount or interval affects only shares still to be
// booked.
FunctionResult updateAccrual(CallContext &ctx, const QJsonObject &args)
{
    const auto accrual = visibleAccrual(ctx, args.value(u"accrualId"_s).toString());
    if (!accrual)
        return Unexpected(accrualNotFound());
    const QString name = args.value(u"name"_s).toString().trimmed();
    // Length is counted in graphemes after trimming, so a character made of several code points
    // counts once.
    if (name.isEmpty() || recurring::graphemeCount(name) > recurring::kMaxNameLength)
        return Unexpected(refuse(u"INVALID_NAME"_s, u"A name is 1 to 80 characters."_s));
    const QString frequency = args.value(u"frequency"_s).toString();
    std::optional<int> months = fixedMonths(frequency);
    // The interval sent is read only for "custom"; for a named frequency the table decides and a
    // sent value is ignored. Fractions such as 2.5 are refused rather than rounded.
    if (frequency == kCustom) {
        const QJsonValue sent = args.value(u"intervalMonths"_s);
        const double n = sent.toDouble();
        if (sent.isDouble() && std::isfinite(n) && std::floor(n) == n && n >= 1 && n <= kMaxIntervalMonths)
            months = int(n);
        else
            return Unexpected(refuse(u"INVALID_INTERVAL"_s, u"The interval must be a whole number of months, from 1 to 120."_s));
    }
    if (!months)
        return Unexpected(refuse(u"INVALID_FREQUENCY"_s, u"Pick how often the bill comes."_s));
    const QString due = args.value(u"nextDueDate"_s).toString();
    // Converting to a date and back must give the same text, so that only the exact key form is
    // stored. Sorting and the date searches compare these keys.
    if (!dayOfKey(due).isValid() || dayKey(dayOfKey(due)) != due)
        return Unexpected(refuse(u"INVALID_DATE"_s, u"Pick a real due date."_s));
    QJsonObject fields{{u"name"_s, name}, {u"frequency"_s, frequency}, {u"intervalMonths"_s, *months}, {u"nextDueDate"_s, due}};
    const bool clear = args.value(u"clearExpectedAmount"_s).toBool();
    // Three cases: an amount replaces the old one, the clear flag removes it, and neither leaves
    // it alone. Sending both is refused as contradictory.
    if (args.contains(u"expectedAmount"_s)) {
        const double amount = args.value(u"expectedAmount"_s).toDouble();
        if (clear || !std::isfinite(amount) || amount <= 0 || amount > kMaxAmount)
            return Unexpected(refuse(u"INVALID_AMOUNT"_s, u"An expected amount is above 0 and at most a trillion."_s));
        fields.insert(u"expectedAmount"_s, roundCents(amount));
    } else if (clear) {
        // Null is read by expectedOf as no amount, so booking pauses while the balance remains.
        fields.insert(u"expectedAmount"_s, QJsonValue::Null);
    }
    ctx.db.patch(kAccruals, accrual->value(u"_id"_s).toString(), fields);
    return QJsonValue(QJsonValue::Null);
}

} // namespace accrualfns

} // namespace

namespace accruals {

// Only set-asides the caller can see count, and several in one category give a single entry.
QSet<QString> activeCategories(const CallContext &ctx)
{
    using namespace accrualfns;
    QSet<QString> out;
    for (const auto &a : visibleAccruals(ctx))
        if (a.value(u"status"_s).toString() == kActive)
            out.insert(a.value(u"categoryId"_s).toString());
    return out;
}

// Runs the two suggestion queries and counts their rows, so the number agrees with the lists.
// Release suggestions therefore count at most 20, and a failed query counts as 0.
qint64 openSuggestionCount(const CallContext &ctx)
{
    const auto sizeOf = [](const FunctionResult &r) { return r && r->isArray() ? qint64(r->toArray().size()) : qint64(0); };
    // The handlers take a mutable context to fit the function table, but these two only read,
    // which is what makes the cast acceptable. A write added to either would break this function's
    // const promise.
    return sizeOf(accrualfns::getAccrualReleaseSuggestions(const_cast<CallContext &>(ctx), {}))
        + sizeOf(accrualfns::inferAccrualsFromHistory(const_cast<CallContext &>(ctx), {}));
}

} // namespace accruals

// Binds the public names to the handlers. Those that patch or insert are registered as write
// mutations and the rest as queries, so a handler that starts writing must change its kind here
// too.
void registerAccrualFunctions(FunctionTable &t)
{
    using namespace accrualfns;
    const ArgSpec accrualId{u"accrualId"_s, ArgKind::String};
    const ArgSpec transactionId{u"transactionId"_s, ArgKind::String};
    t.add(u"accruals:listAccruals"_s, query({}, listAccruals));
    t.add(u"accruals:getAccrualReleaseSuggestions"_s, query({}, getAccrualReleaseSuggestions));
    t.add(u"accruals:inferAccrualsFromHistory"_s, query({}, inferAccrualsFromHistory));
    t.add(u"accruals:ensureAccrualsPosted"_s, writeMutation({}, ensureAccrualsPosted));
    t.add(u"accruals:confirmRelease"_s, writeMutation({accrualId, transactionId}, confirmRelease));
    t.add(u"accruals:dismissRelease"_s, writeMutation({accrualId, transactionId}, dismissRelease));
    t.add(u"accruals:acceptAccrualSuggestion"_s, writeMutation({{u"recurringSeriesId"_s, ArgKind::String}}, acceptAccrualSuggestion));
    // The handler copes without the last three arguments: the interval matters only for "custom",
    // a missing amount leaves the stored one, and a missing clear flag reads as false.
    t.add(u"accruals:updateAccrual"_s,
          writeMutation({accrualId,
                         {u"name"_s, ArgKind::String},
                         {u"frequency"_s, ArgKind::String},
                         {u"nextDueDate"_s, ArgKind::String},
                         {u"intervalMonths"_s, ArgKind::Number, true},
                         {u"expectedAmount"_s, ArgKind::Number, true},
                         {u"clearExpectedAmount"_s, ArgKind::Boolean, true}},
                        updateAccrual));
}

} // namespace fenlark::localbackend
