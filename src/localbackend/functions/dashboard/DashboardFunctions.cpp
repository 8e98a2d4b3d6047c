/*
 * Answers the dashboard's queries and carries out its budget mutations, reading the household's
 * documents through the call context and returning JSON rows. Spending comes from the ledger's
 * month figures, passed through the category fold before a handler reads them, so the panels share
 * one definition of what counts as spent. The budget proposal is derived afresh on each call; what
 * is stored is its status and the choices made on its lines, kept under an id built from the
 * target month. The mutations on a proposal first derive it again and compare ids, so they act on
 * the proposal as it stands now. Registration at the end ties the handlers to their public names
 * and argument lists.
 */
#include "localbackend/functions/dashboard/DashboardFunctions.h"

#include "localbackend/functions/AccountAccess.h"
#include "localbackend/functions/inbox/AccrualFunctions.h"
#include "localbackend/functions/categories/CategoryFunctions.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/functions/ledger/CategoryFold.h"
#include "localbackend/functions/ledger/LedgerFigures.h"
#include "localbackend/functions/ledger/ReviewCount.h"
#include "localbackend/store/DayNumber.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/Money.h"
#include "localbackend/store/projections/CategoryLines.h"
#include "localbackend/functions/recurring/RecurringFunctions.h"
#include "localbackend/functions/transactions/TransactionRecords.h"
#include "localbackend/functions/Wording.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QJsonArray>

#include <algorithm>
#include <cmath>
#include <map>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace {

// Serves both the proposal and the pace insight. The proposal's reason texts spell out "3 months",
// so they have to change together with this number.
constexpr int draftHistoryMonths = 3;
// The upcoming items' window: 30 days unless the caller asks for 1 to 60.
constexpr int upcomingWindowDays = 30;
// The refusal text in getUpcomingRecurring names 60 in words and must follow a change here.
constexpr int upcomingMostDays = 60;

// Callers that take the key from arguments test the result with isValid() before using it.
QDate monthStart(const QString &key) { return dayOfMonthKey(key); }

// Indexes documents by their _id for repeated lookups. If two share an id the later one wins, and
// looking up an unknown id with value() yields an empty object, whose fields then read as empty
// strings.
QHash<QString, QJsonObject> dashboardById(const QList<QJsonObject> &docs)
{
    QHash<QString, QJsonObject> out;
    for (const auto &d : docs)
        out.insert(d.value(u"_id"_s).toString(), d);
    return out;
}


// The household's today: the day of its newest transaction when that is before the clock's
// day, so that a data file from the past still shows a full month.
QDate referenceDay(const CallContext &ctx) { return recurring::householdToday(ctx); }

// The months' spending per category, as the figures define it: by split line, net of refunds,
// each line where the category fold counts it.
std::map<QString, figures::MonthFigures> monthlyFigures(const CallContext &ctx, const QDate &first, const QDate &last)
{
    // Built once and reused for the whole range, whereas foldedFigures builds one for a single
    // month.
    const figures::CategoryFold fold(ctx);
    std::map<QString, figures::MonthFigures> out;
    // Starting on the first of the month makes the last month count whatever the days are. From 15
    // January to 10 March this visits January, February and March; stepping from the 15th would
    // reach 15 March, past the end, and lose March.
    for (QDate m = QDate(first.year(), first.month(), 1); m <= last; m = m.addMonths(1)) {
        figures::MonthFigures f = figures::monthFigures(ctx, monthKey(m));
        // The fold changes the figures in place, so it has to run before they are moved into the
        // map.
        fold.apply(f);
        out.emplace(monthKey(m), std::move(f));
    }
    return out;
}

// Takes the figures by value and folds that copy, so a caller can pass a fresh result straight in
// and keep the folded one as const.
figures::MonthFigures foldedFigures(const CallContext &ctx, figures::MonthFigures f)
{
    figures::CategoryFold(ctx).apply(f);
    return f;
}

// Works on its own copy, so the caller's order survives the sort. An empty list gives 0 and an
// even count averages the two middle values. With three months a single spike does not shift the
// result: 80, 90 and 700 give 90.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// ---- insights ----

FunctionResult getDashboardInsights(CallContext &ctx, const QJsonObject &)
{
    // The household's day, not the clock's, decides which month counts as current here, so older
    // data still gets compared with its own preceding months.
    const QDate today = referenceDay(ctx);
    const auto categories = dashboardById(ctx.householdDocs(u"categories"_s));
    const QString month = monthKey(today);
    QJsonArray out;

    // A category far ahead of its usual month.
    const auto spending = monthlyFigures(ctx, today.addMonths(-draftHistoryMonths), today);
    // The ratio starts at the threshold and rises with each better match, so at most one category
    // is reported, the one furthest ahead. Against a usual 100, spending 150 is exactly 1.5 and
    // does not qualify, while 160 does. On equal ratios the category met first stays.
    QString outlierId;
    double outlierRatio = 1.5, outlierNow = 0, outlierUsual = 0;
    if (const auto current = spending.find(month); current != spending.end()) {
        for (const auto &[id, cents] : current->second.spentBy) {
            const double now = amountOf(cents);
            std::vector<double> history;
            for (int back = 1; back <= draftHistoryMonths; ++back)
                if (const auto m = spending.find(monthKey(today.addMonths(-back))); m != spending.end())
                    history.push_back(amountOf(m->second.spentIn(id)));
            const double usual = median(history);
            // Small categories are left out, because a few dollars more would already look like a
            // large ratio. The floor on the usual amount also keeps the division below away from
            // zero. Both limits are in whole currency units, since the cents were converted above.
            if (usual < 50 || now < 100)
                continue;
            if (now / usual > outlierRatio) {
                outlierRatio = now / usual;
                outlierId = id;
                outlierNow = now;
                outlierUsual = usual;
            }
        }
    }
    if (!outlierId.isEmpty()) {
        const QString name = categories.value(outlierId).value(u"name"_s).toString();
        out.append(QJsonObject{{u"id"_s, u"category-pace-outlier"_s}, {u"kind"_s, u"pace"_s}, {u"severity"_s, u"warning"_s},
                               {u"title"_s, name + u" is far ahead of its usual pace"_s}, {u"categoryName"_s, name},
                               {u"body"_s, u"%1 so far this month against about %2 in a usual month."_s.arg(
                                               wording::wholeDollars(outlierNow), wording::wholeDollars(outlierUsual))}});
    }

    // The inbox's one count: what the sidebar and the inbox show too.
    const qint64 pending = figures::reviewCount(ctx).total();
    // Counted for the current month, while the review count above takes no month.
    const qint64 uncategorized = figures::uncategorizedCount(ctx, month);
    if (pending > 0)
        out.append(QJsonObject{{u"id"_s, u"review-backlog"_s}, {u"kind"_s, u"review"_s}, {u"severity"_s, u"info"_s},
                               {u"title"_s, wording::counted(pending, u"1 item to review"_s, u"%1 items to review"_s)},
                               {u"body"_s, u"Confirm their categories so your budgets stay accurate."_s},
                               {u"action"_s, u"review"_s}, {u"actionLabel"_s, u"Review"_s}});
    if (uncategorized > 0)
        out.append(QJsonObject{{u"id"_s, u"uncategorized"_s}, {u"kind"_s, u"categorization"_s}, {u"severity"_s, u"info"_s},
                               {u"title"_s, wording::counted(uncategorized, u"1 uncategorized transaction"_s, u"%1 uncategorized transactions"_s)},
                               {u"body"_s, u"Give them a category to see where this month's money went."_s}});
    // The order is fixed: pace, then review, then uncategorized. With nothing to report the result
    // is an empty array, not null.
    return QJsonValue(out);
}

// The next expected day of each running, tracked series within the window, as the recurring
// list dates it: a bill paid in its window, early or on the day, is next due in the window after;
// one whose day has gone by without a row is overdue.
FunctionResult getUpcomingRecurring(CallContext &ctx, const QJsonObject &args)
{
    int days = upcomingWindowDays;
    if (args.contains(u"days"_s)) {
        // A value that is not a number falls back to NaN and so fails the same test as a fraction
        // or a number out of range: 14.5, 0 and 61 are all refused. The conversion to int below
        // relies on this check.
        const double asked = args.value(u"days"_s).toDouble(std::nan(""));
        if (!std::isfinite(asked) || std::floor(asked) != asked || asked < 1 || asked > upcomingMostDays)
            return Unexpected(FunctionFailure::refusal(u"INVALID_DAYS"_s, u"days is a whole number of days from 1 to 60."_s));
        days = int(asked);
    }
    const QDate today = referenceDay(ctx);
    const auto accounts = dashboardById(ctx.householdDocs(u"accounts"_s));
    const QDate horizon = today.addDays(days);
    // Keeps the due day as a date beside the finished row, so sorting needs no parsing of the
    // JSON.
    struct Item
    {
        QDate due;
        QJsonObject json;
    };
    std::vector<Item> items;
    double outflow = 0, inflow = 0;
    for (const auto &s : *recurring::keptSeriesStates(ctx, today)) {
        const QDate due = s.timing.due;
        // There is no lower limit, so a bill whose day has passed stays in the list and is marked
        // overdue below. The horizon itself is included: with 30 days asked on the 1st, a bill due
        // on the 31st still appears.
        if (!recurring::isForecast(s) || !due.isValid() || due > horizon)
            continue;
        const double amount = recurring::expectedAmountOf(s);
        // A series without a direction counts as money going out. The line below picks the running
        // total by the same value, and anything but "inflow" lands in the outflow.
        const QString direction = s.doc.value(u"direction"_s).toString(u"outflow"_s);
        (direction == u"inflow"_s ? inflow : outflow) += amount;
        QJsonObject json{{u"seriesId"_s, s.doc.value(u"_id"_s)},
                         {u"displayName"_s, s.doc.value(u"name"_s)},
                         {u"kind"_s, s.doc.value(u"kind"_s).toString(u"bill"_s)},
                         {u"direction"_s, direction},
                         {u"amount"_s, amount},
                         {u"dueDate"_s, dayKey(due)},
                         {u"cadenceLabel"_s, recurring::cadenceLabel(s.doc.value(u"cadence"_s).toString())},
                         {u"overdue"_s, due < today}};
        // The name is left out of the row when the series has no account, the account is not found
        // or its name is empty, so a reader must expect the field to be absent.
        const QString account = accounts.value(s.doc.value(u"accountId"_s).toString()).value(u"name"_s).toString();
        if (!account.isEmpty())
            json.insert(u"accountName"_s, account);
        items.push_back({due, json});
    }
    // Overdue items come first as the earliest dates. The stable sort keeps series due on the same
    // day in the order the series list gave them.
    std::stable_sort(items.begin(), items.end(), [](const Item &a, const Item &b) { return a.due < b.due; });
    QJsonArray list;
    for (const auto &i : items)
        list.append(i.json);
    // The totals cover exactly the listed items, overdue ones included, and are rounded once after
    // adding.
    return QJsonValue(QJsonObject{{u"items"_s, list}, {u"totalOutflow"_s, roundCents(outflow)}, {u"totalInflow"_s, roundCents(inflow)}});
}

// Gives one row per day from the first of the month, also for days without spending, so a chart
// has no gaps. The rows stop at the household's today, and a month that lies wholly after it
// yields an empty array.
FunctionResult getDailyCumulativeSpend(CallContext &ctx, const QJsonObject &args)
{
    const QString month = args.value(u"month"_s).toString();
    const QDate first = monthStart(month);
    // Checked before the key is used below to build the day range for the store.
    if (!first.isValid())
        return Unexpected(FunctionFailure::refusal(u"INVALID_MONTH"_s, u"month must be a yyyy-MM key"_s));
    const QDate today = referenceDay(ctx);
    // Spent: the expenses of each day; the net takes the refunds back.
    QHash<QString, double> spent, refunded;
    // The upper bound of -31 serves shorter months too, since no day of the month has a later key.
    // The store adds up by day and kind, so this loop sees totals and not single transactions.
    for (const auto &t : CategoryLines::totals(ctx.db, ctx.inHousehold(u"transactions"_s).days(month + u"-01"_s, month + u"-31"_s),
                                               CategoryLines::ByDay | CategoryLines::ByKind)) {
        // Expenses and refunds go into separate maps because the rows show spending both with and
        // without refunds. Other kinds, such as income, are passed over.
        if (t.kind == u"expense"_s)
            spent[t.period] += amountOf(figures::spentCents(t.kind, t.cents));
        else if (t.kind == u"refund"_s)
            refunded[t.period] += amountOf(t.cents);
    }
    // Adding the length less one gives the month's last day: 1 April plus 29 days is 30 April. The
    // earlier of that day and today ends the curve.
    const QDate last = std::min(first.addDays(first.daysInMonth() - 1), today);
    QJsonArray out;
    // The sums run unrounded and are rounded for output, so rounding does not pile up over the
    // month. With 40 spent on the first day, then 10 spent and 15 refunded on the second, the
    // cumulative spending is 50 and the net 35; the net can therefore fall.
    double cumulative = 0, net = 0;
    for (QDate d = first; d <= last; d = d.addDays(1)) {
        const double day = spent.value(dayKey(d));
        cumulative += day;
        net += day - refunded.value(dayKey(d));
        out.append(QJsonObject{{u"date"_s, dayKey(d)}, {u"spent"_s, roundCents(day)}, {u"cumulative"_s, roundCents(cumulative)},
                               {u"netCumulative"_s, roundCents(net)}});
    }
    return QJsonValue(out);
}

// ---- budget draft ----

QString draftIdOf(const QString &targetMonth) { return u"draft_"_s + QString(targetMonth).remove(u'-'); }

// Looks for the stored state by draftId, which is a different field from the state document's own
// _id. None means that nobody has acted on the proposal yet, and derivedDraft treats that as open.
std::optional<QJsonObject> draftState(const CallContext &ctx, const QString &draftId)
{
    for (const auto &s : ctx.householdDocs(u"budgetDraftStates"_s))
        if (s.value(u"draftId"_s).toString() == draftId)
            return s;
    return std::nullopt;
}

// The proposal for the month after the household's current one, from the three months
// before the current one; none once it was applied or dismissed.
std::optional<QJsonObject> derivedDraft(const CallContext &ctx)
{
    const QDate today = referenceDay(ctx);
    const QString target = monthKey(today.addMonths(1));
    // The id depends on the target month alone, so each derivation within the same household month
    // yields the same one and the stored state can be found again. A target of 2030-05 gives
    // draft_203005.
    const QString id = draftIdOf(target);
    const auto state = draftState(ctx, id);
    // Whatever status other than "open" is stored closes the proposal for this target month. The
    // following month has a new id and starts without a state.
    if (state && state->value(u"status"_s).toString() != u"open"_s)
        return std::nullopt;
    const QJsonObject lineStatuses = state ? state->value(u"lineStatuses"_s).toObject() : QJsonObject();

    // Ends with the month before the current one, so a month still under way does not pull the
    // medians down. If the household is in April, the proposal is for May and the history is
    // January to March.
    const auto spending = monthlyFigures(ctx, today.addMonths(-draftHistoryMonths), today.addMonths(-1));
    // A month without figures enters as 0 and is not left out, because the lowest of these values
    // becomes the conservative income below. Incomes of 4000, 3500 and 4200 give 3500.
    std::vector<double> incomes;
    for (int back = 1; back <= draftHistoryMonths; ++back) {
        const auto m = spending.find(monthKey(today.addMonths(-back)));
        incomes.push_back(m == spending.end() ? 0.0 : amountOf(m->second.income));
    }

    QJsonArray lines;
    double total = 0;
    for (const auto &c : ctx.householdDocs(u"categories"_s)) {
        // A category without an isActive field reads as inactive and gets no line. Uncategorized
        // is recognised by its name, so renaming that category would bring it into the proposal.
        if (c.value(u"type"_s).toString() != u"Expense"_s || !c.value(u"isActive"_s).toBool()
            || c.value(u"name"_s).toString() == u"Uncategorized"_s)
            continue;
        const QString categoryId = c.value(u"_id"_s).toString();
        std::vector<double> months;
        int observed = 0;
        for (int back = 1; back <= draftHistoryMonths; ++back) {
            const auto m = spending.find(monthKey(today.addMonths(-back)));
            // A month in which refunds outweigh the spending counts as 0, and so not as an
            // observed month either.
            const double value = m == spending.end() ? 0 : std::max(0.0, amountOf(m->second.spentIn(categoryId)));
            observed += value > 0 ? 1 : 0;
            months.push_back(value);
        }
        // Also guarantees that the largest value used below is above zero.
        if (observed == 0)
            continue;
        const double largest = *std::max_element(months.begin(), months.end());
        // Lumpy means spending in exactly one of the three months, and at least 300 of it. Such an
        // expense is spread over a year, where a median would hide it: 0, 0 and 600 have a median
        // of 0.
        const bool lumpy = observed == 1 && largest >= 300;
        const double typical = median(months);
        // Both branches round up to the next multiple of 5. Lumpy: 640 over twelve months is about
        // 53.33, which becomes 55. Steady: months of 42, 58 and 61 have a median of 58, which
        // becomes 60.
        const double proposed = lumpy ? std::ceil(largest / 12 / 5) * 5 : std::ceil(typical / 5) * 5;
        // The key under which the line's choice is stored. updateDraftLine builds the same text
        // from its category and scope arguments, so the two forms must stay alike.
        const QString lineId = categoryId + u"-joint"_s;
        const QString status = lineStatuses.value(lineId).toString(u"pending"_s);
        QJsonObject line{{u"categoryId"_s, categoryId},
                         {u"categoryName"_s, c.value(u"name"_s)},
                         {u"classification"_s, lumpy ? u"lumpy"_s : u"steady"_s},
                         {u"scope"_s, u"joint"_s},
                         {u"proposedAmount"_s, proposed},
                         {u"confidence"_s, observed == draftHistoryMonths ? u"high"_s : u"medium"_s},
                         {u"reason"_s, lumpy ? u"Irregular expense (seen once in 3 months)"_s
                                             : u"Median of your last 3 months (rounded up to $5)"_s},
                         {u"lineStatus"_s, status},
                         {u"medianSpend"_s, roundCents(typical)},
                         {u"monthsObserved"_s, double(observed)}};
        if (c.contains(u"icon"_s))
            line.insert(u"categoryIcon"_s, c.value(u"icon"_s));
        // Gives the full size of the single expense, since the proposed amount of a lumpy line is
        // a monthly share of it.
        if (lumpy)
            line.insert(u"derivedAmount"_s, roundCents(largest));
        // Pending lines count towards the total, skipped ones do not. Lumpy lines stay out because
        // applying the draft sets no budget for them.
        if (!lumpy && status != u"skipped"_s)
            total += proposed;
        lines.append(line);
    }
    // Nothing to propose without spending history.
    if (lines.isEmpty())
        return std::nullopt;
    return QJsonObject{{u"_id"_s, id},
                       {u"targetMonth"_s, target},
                       {u"proposedTotal"_s, roundCents(total)},
                       {u"conservativeMonthlyIncome"_s, roundCents(incomes.empty() ? 0 : *std::min_element(incomes.begin(), incomes.end()))},
                       {u"isProposer"_s, true},
                       {u"lines"_s, lines}};
}

// Returns JSON null when there is no proposal, whether it was closed or there was no spending to
// derive it from.
FunctionResult getBudgetDraft(CallContext &ctx, const QJsonObject &)
{
    const auto draft = derivedDraft(ctx);
    return draft ? QJsonValue(*draft) : QJsonValue(QJsonValue::Null);
}

// The common gate of the three proposal mutations: it checks the right to write, derives the
// proposal again and requires the caller's id to match. A proposal already applied or dismissed,
// or one for a month the household has moved past, ends here as not found, so applying twice is
// refused.
Expected<QJsonObject, FunctionFailure> openDraft(CallContext &ctx, const QJsonObject &args)
{
    if (!ctx.canWrite())
        return Unexpected(FunctionFailure::forbidden());
    const auto draft = derivedDraft(ctx);
    if (!draft || draft->value(u"_id"_s).toString() != args.value(u"draftId"_s).toString())
        return Unexpected(FunctionFailure::refusal(u"DRAFT_NOT_FOUND"_s, u"This budget proposal is no longer open."_s));
    return *draft;
}

// Changes the existing state with just the given fields, or creates one on the first action. A new
// state defaults to "open", without which derivedDraft would read the missing status as closed
// after a mere choice on a line.
void writeDraftState(CallContext &ctx, const QString &draftId, const QJsonObject &fields)
{
    if (const auto state = draftState(ctx, draftId)) {
        ctx.db.patch(u"budgetDraftStates"_s, state->value(u"_id"_s).toString(), fields);
        return;
    }
    QJsonObject doc = fields;
    doc.insert(u"householdId"_s, ctx.householdId);
    doc.insert(u"draftId"_s, draftId);
    if (!doc.contains(u"status"_s))
        doc.insert(u"status"_s, u"open"_s);
    ctx.db.insert(u"budgetDraftStates"_s, doc);
}

FunctionResult updateDraftLine(CallContext &ctx, const QJsonObject &args)
{
    const auto draft = openDraft(ctx, args);
    if (!draft)
        return Unexpected(draft.error());
    const QString action = args.value(u"action"_s).toString();
    if (action != u"skip"_s && action != u"accept"_s)
        return Unexpected(FunctionFailure::refusal(u"INVALID_ACTION"_s, u"action must be skip or accept"_s));
    const QString lineId = args.value(u"categoryId"_s).toString() + u"-"_s + args.value(u"scope"_s).toString();
    bool known = false;
    // The line must occur in the proposal as derived now, so no choice is stored for a category
    // that is not part of it. Comparing the joined text covers category and scope in one test.
    for (const auto &l : draft->value(u"lines"_s).toArray())
        known = known || l.toObject().value(u"categoryId"_s).toString() + u"-"_s + l.toObject().value(u"scope"_s).toString() == lineId;
    if (!known)
        return Unexpected(FunctionFailure::refusal(u"LINE_NOT_FOUND"_s, u"This proposal has no such line."_s));
    // The whole map is written back below, so it starts from the stored choices; starting empty
    // would lose those made on other lines.
    const auto state = draftState(ctx, draft->value(u"_id"_s).toString());
    QJsonObject statuses = state ? state->value(u"lineStatuses"_s).toObject() : QJsonObject();
    // Acting on the same line again replaces the earlier choice, so a skipped line can still be
    // accepted while the proposal is open.
    statuses.insert(lineId, action == u"skip"_s ? u"skipped"_s : u"accepted"_s);
    writeDraftState(ctx, draft->value(u"_id"_s).toString(), {{u"lineStatuses"_s, statuses}});
    return QJsonValue(QJsonValue::Null);
}

// Leaves the budgets alone and marks the state, after which derivedDraft gives nothing for this
// target month.
FunctionResult dismissBudgetDraft(CallContext &ctx, const QJsonObject &args)
{
    const auto draft = openDraft(ctx, args);
    if (!draft)
        return Unexpected(draft.error());
    writeDraftState(ctx, draft->value(u"_id"_s).toString(), {{u"status"_s, u"dismissed"_s}});
    return QJsonValue(QJsonValue::Null);
}

// Turns the proposal's steady lines into joint budgets of the target month. The caller sends no
// amounts; they come from the proposal that openDraft has just derived.
FunctionResult applyBudgetDraft(CallContext &ctx, const QJsonObject &args)
{
    const auto draft = openDraft(ctx, args);
    if (!draft)
        return Unexpected(draft.error());
    // Left out, this reads as false, and lines nobody has decided on are then skipped.
    const bool acceptPending = args.value(u"acceptPending"_s).toBool();
    const QString month = draft->value(u"targetMonth"_s).toString();
    // Tested before the first write, so a refused month keeps its budgets and the proposal stays
    // open.
    if (const auto refused = ctx.sealedMonths().refuseBudget(month, u"its budgets stay as they were"_s))
        return Unexpected(*refused);
    // Maps each category to its joint budget in the target month, which is then changed in place
    // instead of gaining a second one. Personal budgets are left out so that a joint proposal
    // cannot overwrite a member's own.
    QHash<QString, QString> existing;
    for (const auto &b : ctx.db.select(ctx.inHousehold(u"budgets"_s).inMonth(month)))
        if (b.value(u"month"_s).toString() == month && !categories::isPersonal(b))
            existing.insert(b.value(u"categoryId"_s).toString(), b.value(u"_id"_s).toString());
    double applied = 0, skipped = 0, lumpy = 0, total = 0;
    for (const auto &value : draft->value(u"lines"_s).toArray()) {
        const QJsonObject line = value.toObject();
        const QString status = line.value(u"lineStatus"_s).toString();
        // Comes before the status test, so a lumpy line counts as lumpy even when it was accepted
        // or skipped, and gets no budget.
        if (line.value(u"classification"_s).toString() == u"lumpy"_s) {
            ++lumpy;
            continue;
        }
        if (status == u"skipped"_s || (status == u"pending"_s && !acceptPending)) {
            ++skipped;
            continue;
        }
        const QString categoryId = line.value(u"categoryId"_s).toString();
        const double amount = line.contains(u"userEditedAmount"_s) ? line.value(u"userEditedAmount"_s).toDouble()
                                                                   : line.value(u"proposedAmount"_s).toDouble();
        if (existing.contains(categoryId))
            ctx.db.patch(u"budgets"_s, existing.value(categoryId), {{u"amount"_s, amount}});
        else
            ctx.db.insert(u"budgets"_s, {{u"householdId"_s, ctx.householdId}, {u"categoryId"_s, categoryId},
                                         {u"month"_s, month}, {u"amount"_s, amount}});
        ++applied;
        total += amount;
    }
    // Written after the budgets, and also when no line was applied: the call closes the proposal
    // either way.
    writeDraftState(ctx, draft->value(u"_id"_s).toString(), {{u"status"_s, u"applied"_s}});
    return QJsonValue(QJsonObject{{u"targetMonth"_s, month}, {u"appliedCount"_s, applied}, {u"skippedCount"_s, skipped},
                                  {u"lumpyCount"_s, lumpy}, {u"appliedTotal"_s, roundCents(total)}});
}

// ---- the month's budget and spending ----

QString monthOf(const QJsonObject &args, const char *key = "month")
{
    return args.value(QLatin1String(key)).toString();
}

// Compares budgets with actual amounts, category by category. An expense category can give two
// rows, one for the household and one for the caller's own budget.
FunctionResult getBudgetBreakdown(CallContext &ctx, const QJsonObject &args)
{
    const QString month = monthOf(args);
    const figures::MonthFigures spending = foldedFigures(ctx, figures::monthFigures(ctx, month));
    // A member's personal budget counts what the member spent from their own private accounts.
    const figures::MonthFigures personalSpending = foldedFigures(ctx, figures::ownPrivateFigures(ctx, month));
    QHash<QString, double> budgeted, personalBudgeted;
    for (const auto &b : ctx.db.select(ctx.inHousehold(u"budgets"_s).inMonth(month))) {
        // The visibility test keeps another member's personal budget out of the sums, and with it
        // out of the rows.
        if (b.value(u"month"_s).toString() != month || !categories::isVisibleBudget(ctx, b))
            continue;
        // A reference picks the map for the scope, and several budgets of one category in the same
        // scope add up.
        auto &into = categories::isPersonal(b) ? personalBudgeted : budgeted;
        into[b.value(u"categoryId"_s).toString()] += b.value(u"amount"_s).toDouble();
    }
    QJsonArray out;
    const auto row = [&](const QJsonObject &c, const QString &scope, double budget, double actual) {
        // A budget of 0 leaves the percentage at 0 instead of dividing by it. With a budget of
        // 100, spending 79 is under-budget, 80 to 100 is on-track and 101 is over-budget.
        const double percent = budget > 0 ? actual / budget * 100.0 : 0;
        QJsonObject r{{u"categoryId"_s, c.value(u"_id"_s)}, {u"categoryName"_s, c.value(u"name"_s)}, {u"categoryType"_s, c.value(u"type"_s)},
                      {u"scope"_s, scope}, {u"budgeted"_s, budget}, {u"actual"_s, actual},
                      {u"difference"_s, roundCents(budget - actual)}, {u"percentUsed"_s, std::isfinite(percent) ? percent : 0.0},
                      {u"status"_s, percent > 100 ? u"over-budget"_s : percent >= 80 ? u"on-track"_s : u"under-budget"_s}};
        if (c.contains(u"color"_s))
            r.insert(u"categoryColor"_s, c.value(u"color"_s));
        if (c.contains(u"icon"_s))
            r.insert(u"categoryIcon"_s, c.value(u"icon"_s));
        out.append(r);
    };
    // An income category's line shows what came in this month.
    for (const auto &c : ctx.householdDocs(u"categories"_s)) {
        const QString id = c.value(u"_id"_s).toString();
        if (c.value(u"type"_s).toString() == u"Income"_s) {
            // Income that arrived without a budget still gets a row, and so does a budget for
            // which nothing has come in.
            if (budgeted.contains(id) || spending.receivedBy.count(id))
                row(c, u"joint"_s, roundCents(budgeted.value(id)), amountOf(spending.receivedIn(id)));
            continue;
        }
        if (c.value(u"type"_s).toString() != u"Expense"_s)
            continue;
        // Spending a member's personal budget takes is counted there, not a second time here.
        const qint64 joint = personalBudgeted.contains(id) ? spending.spentIn(id) - personalSpending.spentIn(id) : spending.spentIn(id);
        if (budgeted.contains(id) || joint != 0)
            row(c, u"joint"_s, roundCents(budgeted.value(id)), amountOf(joint));
        if (personalBudgeted.contains(id))
            row(c, u"personal"_s, roundCents(personalBudgeted.value(id)), amountOf(personalSpending.spentIn(id)));
    }
    // A household without an Uncategorized category still counts its uncategorised money.
    if (const qint64 spent = spending.spentIn(QString()); spent != 0)
        row(QJsonObject{{u"_id"_s, QString()}, {u"name"_s, u"Uncategorized"_s}, {u"type"_s, u"Expense"_s}}, u"joint"_s, 0, amountOf(spent));
    if (const qint64 received = spending.receivedIn(QString()); received != 0)
        row(QJsonObject{{u"_id"_s, QString()}, {u"name"_s, u"Uncategorized"_s}, {u"type"_s, u"Income"_s}}, u"joint"_s, 0, amountOf(received));
    return QJsonValue(out);
}

// What the running, tracked series commit per month in each category.
FunctionResult getCategoryRecurringLoad(CallContext &ctx, const QJsonObject &)
{
    // Holds the monthly sum and the number of series per category. The list beside it remembers
    // the order in which categories first appear, since a QHash iterates in no dependable order.
    QHash<QString, QPair<double, int>> load;
    QStringList order;
    for (const auto &s : recurring::seriesStates(ctx, referenceDay(ctx))) {
        if (!recurring::isForecast(s))
            continue;
        const QString id = s.doc.value(u"categoryId"_s).toString();
        // Has to come before the sums below, because load[id] creates the entry and the category
        // would then no longer look new.
        if (!load.contains(id))
            order.append(id);
        // A cadence without a monthly equivalent adds 0, yet the series is still counted on the
        // next line.
        load[id].first += recurring::monthlyEquivalent(s.doc.value(u"cadence"_s).toString(), recurring::expectedAmountOf(s)).value_or(0.0);
        load[id].second += 1;
    }
    QJsonArray out;
    for (const auto &id : order)
        out.append(QJsonObject{{u"categoryId"_s, id}, {u"monthlyCommitted"_s, roundCents(load[id].first)},
                               {u"seriesCount"_s, double(load[id].second)}});
    return QJsonValue(out);
}

// One entry per category with a yearly bill: the bill's amount when one of its expected days
// falls in the month, else 0; whether a set-aside of the category is active.
FunctionResult getAnnualBillContext(CallContext &ctx, const QJsonObject &args)
{
    const QString month = monthOf(args);
    // A key that is not a month is not refused here: the date is invalid, no bill counts as due
    // and the amounts come out as 0.
    const QDate first = monthStart(month);
    QHash<QString, double> lump;
    const QSet<QString> accruing = accruals::activeCategories(ctx);
    QStringList order;
    for (const auto &s : recurring::seriesStates(ctx, referenceDay(ctx))) {
        // An ended or paused series has no bill to come.
        if (s.doc.value(u"cadence"_s).toString() != u"annual"_s || s.timing.status == u"ended"_s || !recurring::isRunning(s.doc))
            continue;
        const QString id = s.doc.value(u"categoryId"_s).toString();
        if (!lump.contains(id))
            order.append(id);
        // The range runs from the first to the last day of the month, both included. Testing the
        // date first keeps an invalid one out of the calculation.
        const bool dueThisMonth = first.isValid()
            && !recurring::expectedDates(s.schedule, first, first.addDays(first.daysInMonth() - 1)).empty();
        // Adding 0 still creates the entry, so a category whose bill falls in another month is
        // listed with 0 and keeps its accrual flag.
        lump[id] += dueThisMonth ? recurring::expectedAmountOf(s) : 0.0;
    }
    QJsonArray out;
    for (const auto &id : order)
        out.append(QJsonObject{{u"categoryId"_s, id}, {u"lumpAmount"_s, roundCents(lump.value(id))},
                               {u"hasActiveAccrual"_s, accruing.contains(id)}});
    return QJsonValue(out);
}

FunctionResult getTransactionSummary(CallContext &ctx, const QJsonObject &args)
{
    const QString month = monthOf(args);
    double savings = 0;
    // Counts the incoming side of transfers alone. A move stored as -200 on one account and 200 on
    // the other adds 200 once instead of cancelling out.
    for (const auto &t : ctx.db.select(ctx.inHousehold(u"transactions"_s).inMonth(month)))
        if (t.value(u"month"_s).toString() == month && t.value(u"type"_s).toString() == u"Transfer"_s && t.value(u"amount"_s).toDouble() > 0)
            savings += t.value(u"amount"_s).toDouble();
    const figures::MonthFigures month_ = foldedFigures(ctx, figures::monthFigures(ctx, month));
    const double income = amountOf(month_.income), expenses = amountOf(month_.spent);
    const double count = double(month_.count);
    // Spending per category, largest first, as negative amounts.
    LedgerRecords ledger(ctx);
    QList<QPair<QString, qint64>> byCategory;
    for (const auto &[id, cents] : month_.spentBy)
        if (cents != 0)
            byCategory.append({id, cents});
    // Compares whole cents, so there is no rounding in the order, and equal amounts fall back to
    // the id to keep the result the same from call to call. A category with more refunds than
    // spending sorts last and shows a positive amount after the sign is turned.
    std::sort(byCategory.begin(), byCategory.end(), [](const auto &a, const auto &b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    QJsonArray expensesByCategory;
    for (const auto &[id, spent] : byCategory) {
        const QJsonObject c = ledger.category(id);
        QJsonObject row{{u"categoryId"_s, id}, {u"categoryName"_s, c.value(u"name"_s)}, {u"amount"_s, -amountOf(spent)}};
        for (const auto &key : {u"color"_s, u"icon"_s})
            if (c.contains(key))
                row.insert(key, c.value(key));
        expensesByCategory.append(row);
    }
    // Total and net expenses carry the same figure. An income of 3000 and expenses of 2200 give a
    // net change of 800; transfers to savings are reported separately and do not enter it.
    return QJsonValue(QJsonObject{{u"totalIncome"_s, roundCents(income)}, {u"totalExpenses"_s, roundCents(expenses)},
                                  {u"netChange"_s, roundCents(income - expenses)}, {u"netExpenses"_s, roundCents(expenses)},
                                  {u"allocatedToSavings"_s, roundCents(savings)}, {u"transactionCount"_s, count},
                                  {u"expensesByCategory"_s, expensesByCategory}});
}

// ---- budgets ----

FunctionResult ensureCurrentMonthBudgets(CallContext &ctx, const QJsonObject &)
{
    // Uses the clock and not the household's day, so budgets are carried into the real calendar
    // month even when the newest transaction is older. Stepping back from the 31st is fine, as
    // addMonths shortens the day to fit the month.
    const QDate today = QDateTime::fromMSecsSinceEpoch(ctx.now()).date();
    const QString month = monthKey(today), previous = monthKey(today.addMonths(-1));
    // One range covers both months: the bounds compare as text, and the current month's key sorts
    // before the same key with -99 added.
    const auto budgets = ctx.db.select(ctx.inHousehold(u"budgets"_s).days(previous, month + u"-99"_s));
    // One budget in the current month, joint or personal, is enough to stop the copying, which
    // makes repeated calls harmless and leaves a month already started as it is. A sealed month is
    // passed over quietly with null, where applyBudgetDraft reports the refusal.
    if (std::any_of(budgets.begin(), budgets.end(), [&](const QJsonObject &b) { return b.value(u"month"_s).toString() == month; })
        || ctx.sealedMonths().refuseBudget(month, {}))
        return QJsonValue(QJsonValue::Null);
    for (const auto &b : budgets) {
        if (b.value(u"month"_s).toString() != previous)
            continue;
        // Built from chosen fields and not from the whole document, so the old budget's _id does
        // not travel along.
        QJsonObject copy{{u"householdId"_s, ctx.householdId}, {u"categoryId"_s, b.value(u"categoryId"_s)},
                         {u"month"_s, month}, {u"amount"_s, b.value(u"amount"_s)}};
        // A personal budget stays its member's.
        for (const auto &key : {u"scope"_s, u"userId"_s})
            if (b.contains(key))
                copy.insert(key, b.value(key));
        ctx.db.insert(u"budgets"_s, copy);
    }
    return QJsonValue(QJsonValue::Null);
}

FunctionResult getBudgetsForMonth(CallContext &ctx, const QJsonObject &args)
{
    const QString month = args.value(u"month"_s).toString();
    // The local name does not get in the way of categories::isVisibleBudget below, because a name
    // before :: is looked up among namespaces and types, not variables.
    const auto categories = dashboardById(ctx.householdDocs(u"categories"_s));
    QJsonArray out;
    for (const auto &b : ctx.db.select(ctx.inHousehold(u"budgets"_s).inMonth(month))) {
        if (b.value(u"month"_s).toString() != month || !categories::isVisibleBudget(ctx, b))
            continue;
        // A budget whose category cannot be found, or has no type, is reported as an expense
        // budget.
        QJsonObject row{{u"_id"_s, b.value(u"_id"_s)}, {u"categoryId"_s, b.value(u"categoryId"_s)}, {u"amount"_s, b.value(u"amount"_s).toDouble()},
                        {u"categoryType"_s, categories.value(b.value(u"categoryId"_s).toString()).value(u"type"_s).toString(u"Expense"_s)}};
        // Passed on just when the budget has one, so a row without a scope stands for a budget
        // stored without it.
        if (b.contains(u"scope"_s))
            row.insert(u"scope"_s, b.value(u"scope"_s));
        out.append(row);
    }
    return QJsonValue(out);
}

} // namespace

// The names are what callers use, so renaming one breaks them. Handlers that write to the store
// are registered with writeMutation, the others with query; getBudgetDraft belongs to the latter
// because deriving a proposal stores nothing.
void registerDashboardFunctions(FunctionTable &t)
{
    const ArgSpec month{u"month"_s, ArgKind::String};
    const ArgSpec draftId{u"draftId"_s, ArgKind::String};
    t.add(u"insights:getDashboardInsights"_s, query({}, getDashboardInsights));
    // The handler copes with a missing days argument by using its default window.
    t.add(u"insights:getUpcomingRecurring"_s, query({{u"days"_s, ArgKind::Number, true}}, getUpcomingRecurring));
    t.add(u"analytics:getDailyCumulativeSpend"_s, query({month}, getDailyCumulativeSpend));
    t.add(u"budgetDerivation:getBudgetDraft"_s, query({}, getBudgetDraft));
    t.add(u"budgets:getBudgetsForMonth"_s, query({month}, getBudgetsForMonth));
    t.add(u"analytics:getCurrentMonthBudgetBreakdown"_s, query({month}, getBudgetBreakdown));
    t.add(u"recurring:getCategoryRecurringLoad"_s, query({}, getCategoryRecurringLoad));
    t.add(u"accruals:getAnnualBillContext"_s, query({month}, getAnnualBillContext));
    t.add(u"transactions:getTransactionSummary"_s, query({month}, getTransactionSummary));
    t.add(u"budgets:ensureCurrentMonthBudgets"_s, writeMutation({}, ensureCurrentMonthBudgets));
    t.add(u"budgetDerivation:applyBudgetDraft"_s,
          writeMutation({draftId, {u"acceptPending"_s, ArgKind::Boolean, true}}, applyBudgetDraft));
    t.add(u"budgetDerivation:dismissBudgetDraft"_s, writeMutation({draftId}, dismissBudgetDraft));
    t.add(u"budgetDerivation:updateDraftLine"_s,
          writeMutation({draftId, {u"categoryId"_s, ArgKind::String}, {u"scope"_s, ArgKind::String}, {u"action"_s, ArgKind::String}},
                   updateDraftLine));
}

} // namespace fenlark::localbackend
