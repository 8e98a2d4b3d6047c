/*
 * Serves the category screens: listing, editing, hiding, a category's transactions and its monthly
 * trend, along with the month, scope and spending helpers that the budget functions share. A
 * deleted category is only made inactive, after its rows in open months have moved to the
 * household's system category; closed months keep theirs. Spending goes through monthlySpent,
 * which leaves it to the category fold to say where a line counts, so the trend and the budget
 * summaries agree on what was spent.
 */
#include "localbackend/functions/categories/CategoryFunctions.h"

#include "localbackend/store/DayNumber.h"
#include "localbackend/store/Money.h"
#include "localbackend/store/TableNames.h"
#include "localbackend/functions/AccountAccess.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/functions/ledger/CategoryFold.h"
#include "localbackend/functions/ledger/LedgerFigures.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/functions/transactions/TransactionEditFunctions.h"
#include "localbackend/functions/transactions/TransactionRecords.h"
#include "localbackend/store/projections/CategoryLines.h"
#include "localbackend/functions/Wording.h"

#include <QDateTime>
#include <QJsonArray>

#include <algorithm>
#include <cmath>
#include <iterator>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace categories {

namespace {

} // namespace

// Turns a "yyyy-MM" key into a date, or nothing if it is not a real month. The length is tested
// first because at(4) needs a string that long; "2025-6" fails there.
std::optional<QDate> monthOf(const QString &key)
{
    if (key.size() != 7 || key.at(4) != u'-')
        return std::nullopt;
    const QDate day = dayOfMonthKey(key);
    if (!day.isValid())
        return std::nullopt;
    return day;
}


// The month the figures end in: that of the newest transaction or of today, whichever is earlier.
// With the last row on 2025-03-20 and today in June it is March, so old data does not end in empty
// months. Rows dated ahead do not move it past today, and a household without rows gets today's
// month.
QDate currentMonth(const CallContext &ctx)
{
    const QDate now = QDateTime::fromMSecsSinceEpoch(ctx.now()).date();
    const QDate last = dayOfKey(ctx.db.newestDay(ctx.inHousehold(kTransactions)));
    const QDate day = last.isValid() && last < now ? last : now;
    return QDate(day.year(), day.month(), 1);
}

bool isPersonal(const QJsonObject &doc) { return doc.value(u"scope"_s).toString() == u"personal"_s; }

bool isVisibleBudget(const CallContext &ctx, const QJsonObject &doc)
{
    if (!isPersonal(doc))
        return true;
    // Without a known user no personal budget matches. This also keeps an empty user id from
    // equalling an owner that could not be found below.
    if (!ctx.identity || ctx.identity->userId.isEmpty())
        return false;
    // Made before anyone joined (the demo's): the household's first owner's, as a private account is.
    QString owner = doc.value(u"userId"_s).toString();
    // AccountAccess is asked about a made-up private account that names no owner, so the rule for
    // ownerless accounts is reused here and not written out twice.
    if (owner.isEmpty())
        owner = AccountAccess(ctx).ownerOf(QJsonObject{{u"visibility"_s, u"private"_s}});
    return owner == ctx.identity->userId;
}

// Cents per month for one category, keyed by month and returned as amounts. An empty `first` or
// `last` leaves that end open. A month in which nothing counted has no entry, so callers must take
// a missing key as 0.
std::map<QString, double> monthlySpent(const CallContext &ctx, const QJsonObject &category, bool personal, const QString &first,
                                       const QString &last)
{
    // Days compare as text, so "2025-06-99" comes after every real day of June and the whole last
    // month is included, whatever its length. The bare key "2025-06" comes before "2025-06-01" and
    // does the same for the first month.
    DocumentQuery query = ctx.inHousehold(kTransactions).days(first, last.isEmpty() ? QString() : last + u"-99"_s);
    if (personal) {
        // Only the caller's private accounts: every other account is left out.
        const AccountAccess access(ctx);
        // Starts from the accounts the query leaves out already, so setting the longer list does
        // not bring any of them back.
        std::vector<QString> others = query.outside;
        // An account without an owner is shared, so it is left out here. With no identity every
        // account is, and the personal figure is empty.
        for (const auto &a : access.accounts())
            if (access.ownerOf(a).isEmpty() || !ctx.identity || access.ownerOf(a) != ctx.identity->userId)
                others.push_back(a.value(u"_id"_s).toString());
        query.outsideAccounts(std::move(others));
    }
    // An expense category counts what was spent, an income category what came in, each where the
    // category fold counts it: a transfer, a card payment or an investment's activity filed under
    // it is neither, and the Uncategorized ones gather what no other category holds.
    const bool income = category.value(u"type"_s).toString() == u"Income"_s;
    const QString id = category.value(u"_id"_s).toString();
    const figures::CategoryFold fold(ctx);
    // Summed in whole cents, so adding many rows gives no floating-point drift.
    std::map<QString, qint64> cents;
    const auto add = [&](const QString &month, QStringView kind, qint64 amount) {
        cents[month] += income ? figures::incomeCents(kind, amount) : figures::spentCents(kind, amount);
    };
    if (fold.takesOnlyItsOwn(id)) {
        // Only its own lines can count there: no other category's are read.
        for (const auto &total : CategoryLines::monthTotals(ctx.db, query, id))
            if (std::isfinite(total.amount) && std::abs(total.amount) <= 1e12 && fold.under(total.kind, id) == id)
                add(total.month, total.kind, centsOf(total.amount));
    } else {
        // This category also gathers lines filed elsewhere or nowhere, so the totals of all
        // categories are read and the fold picks those that land here.
        for (const auto &total : CategoryLines::totals(ctx.db, query, CategoryLines::ByMonth | CategoryLines::ByKind | CategoryLines::ByCategory))
            if (fold.under(total.kind, total.category) == id)
                add(total.period, total.kind, total.cents);
    }
    std::map<QString, double> out;
    // Adding 0.0 turns a negative zero into a plain one, so no "-0" can reach the output.
    for (const auto &[month, amount] : cents)
        out[month] = amountOf(amount) + 0.0;
    return out;
}

// The shared bound for stored and sent amounts: a JSON number, finite, and at most a trillion
// either way, the limit included. Text that looks like a number fails.
bool isSaneAmount(const QJsonValue &value)
{
    return value.isDouble() && std::isfinite(value.toDouble()) && std::abs(value.toDouble()) <= 1e12;
}

} // namespace categories

namespace {

namespace categoryfns {

using namespace categories;

constexpr int kCategoryPageLimit = 200;
// Every month of a category's history, capped: forty years of months.
constexpr int kTrendMonthLimit = 480;
// Counts the current month, so the first one shown lies 11 months back.
constexpr int kRecentTrendMonths = 12;

// Guards only the move to another group. Hiding and deleting ask for isSystem alone, so a default
// category that is not the system one can still be hidden.
bool isProtected(const QJsonObject &category)
{
    return category.value(u"isDefault"_s).toBool() || category.value(u"isSystem"_s).toBool();
}

// The category that takes the rows of a hidden one: the household's system category.
std::optional<QJsonObject> fallbackCategory(const CallContext &ctx)
{
    // The first active one is taken. A missing isActive counts as inactive here, whereas
    // getCategories counts it as active.
    for (const auto &c : ctx.householdDocs(kCategories))
        if (c.value(u"isSystem"_s).toBool() && c.value(u"isActive"_s).toBool())
            return c;
    return std::nullopt;
}

FunctionResult getCategories(CallContext &ctx, const QJsonObject &args)
{
    const bool includeInactive = args.value(u"includeInactive"_s).toBool();
    QList<QJsonObject> list = ctx.householdDocs(kCategories);
    if (!includeInactive)
        list.removeIf([](const QJsonObject &c) { return !c.value(u"isActive"_s).toBool(true); });
    return QJsonValue(publicList(list));
}

// Changes only the fields that were sent. Hiding a category this way leaves its transactions where
// they are; deleteCategory is the one that moves them first.
FunctionResult updateCategory(CallContext &ctx, const QJsonObject &args)
{
    const auto category = ctx.ownedForWrite(kCategories, args.value(u"categoryId"_s).toString());
    if (!category)
        return Unexpected(category.error());
    const QString id = category->value(u"_id"_s).toString();
    // Sending the group it already has is allowed, so a form may post all its fields for a
    // built-in category.
    if (args.contains(u"categoryGroupId"_s) && isProtected(*category)
        && args.value(u"categoryGroupId"_s).toString() != category->value(u"categoryGroupId"_s).toString())
        return Unexpected(refuse(u"PROTECTED_CATEGORY"_s, u"A built-in category stays in its group."_s));
    if (args.contains(u"isActive"_s) && !args.value(u"isActive"_s).toBool() && category->value(u"isSystem"_s).toBool())
        return Unexpected(refuse(u"SYSTEM_CATEGORY"_s, u"This category holds whatever has no other category; it can't be hidden."_s));
    // checkCategoryFields fills this with what is to be stored and may still refuse; the patch
    // comes last, so a refusal changes nothing.
    QJsonObject fields;
    if (const auto refused = checkCategoryFields(ctx, args, category->value(u"type"_s).toString(), false, fields))
        return Unexpected(*refused);
    if (args.contains(u"isActive"_s))
        fields.insert(u"isActive"_s, args.value(u"isActive"_s).toBool());
    if (!fields.isEmpty())
        ctx.db.patch(kCategories, id, fields);
    return QJsonValue(QJsonValue::Null);
}

// How many rows deleteCategory would move: all rows of the category less those in closed months.
// It applies the rules of moveRows to counts without loading rows, so a change to one has to be
// made in the other too.
qint64 movableCount(const CallContext &ctx, const QString &categoryId, const SealedMonths &sealed)
{
    qint64 count = CategoryLines::count(ctx.db, ctx.inHousehold(kTransactions), categoryId);
    for (const auto &month : sealed.householdMonths())
        count -= CategoryLines::count(ctx.db, ctx.inHousehold(kTransactions).inMonth(month), categoryId);
    // A month closed for the whole household was taken off above, so an account's own closing of
    // it is passed over. With 40 rows, 5 in a January closed for all and 3 in one account's closed
    // February, 32 remain, even if that account closed January as well.
    for (const auto &key : sealed.accountMonthKeys()) {
        // The key is the account id, a space and the month.
        const QString account = key.section(u' ', 0, 0), month = key.section(u' ', 1);
        if (!sealed.householdMonths().contains(month))
            count -= CategoryLines::count(ctx.db, ctx.inHousehold(kTransactions).where(DocumentKey::Account, account).inMonth(month), categoryId);
    }
    return std::max<qint64>(0, count);
}

// Moves the household's rows of the category `from` to `to`, their split lines included. Rows of
// closed months stay as they were: they keep the hidden category, which can come back.
void moveRows(CallContext &ctx, const QString &from, const QString &to)
{
    const SealedMonths sealed = ctx.sealedMonths();
    // Closed either for everyone or for this row's account; day.left(7) cuts "2025-03-14" down to
    // its month.
    const auto closed = [&](const QString &account, const QString &day) {
        return sealed.householdMonths().contains(day.left(7)) || sealed.contains(account, day.left(7));
    };
    // The rows whose category is theirs alone move in one statement; the store patches the split
    // ones' own category, and their lines are rewritten one by one below.
    // With no month closed no row is asked about.
    LocalDocumentStore::KeysFilter leave;
    if (!sealed.householdMonths().isEmpty() || !sealed.accountMonthKeys().empty())
        leave = [&](const DocumentKeys &keys) { return closed(keys.account, keys.day); };
    // Has to run before the loop below: rows without a split are done after it, so the loop is
    // left with split rows and those of closed months.
    ctx.db.setText(ctx.inHousehold(kTransactions).where(DocumentKey::Category, from), {u"categoryId"_s, from, to}, leave);
    for (const auto &key : CategoryLines::rowKeys(ctx.db, ctx.inHousehold(kTransactions), from)) {
        // Decided from the key alone, which spares loading the document. Closings of a single
        // account are tested after loading, against the row itself.
        if (sealed.householdMonths().contains(key.day.left(7)))
            continue;
        const auto t = ctx.db.get(kTransactions, key.id);
        if (!t || sealed.contains(*t))
            continue;
        QJsonObject fields;
        // The statement above may have changed the row's own category already, so it is set only
        // if it still names the old one.
        if (t->value(u"categoryId"_s).toString() == from)
            fields.insert(u"categoryId"_s, to);
        QJsonArray lines = t->value(u"categoryLines"_s).toArray();
        bool linesMoved = false;
        // Only lines that name the old category change. The array is written back whole, so the
        // other lines keep their place and content.
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QJsonObject l = lines.at(i).toObject();
            if (l.value(u"categoryId"_s).toString() != from)
                continue;
            l.insert(u"categoryId"_s, to);
            lines.replace(i, l);
            linesMoved = true;
        }
        if (linesMoved)
            fields.insert(u"categoryLines"_s, lines);
        // Category and lines go into one patch, so a split row is not stored half moved.
        if (!fields.isEmpty())
            ctx.db.patch(kTransactions, key.id, fields);
    }
}

// The preview to show before a deletion. It answers even when there is no fallback category, with
// a plain name in its place, whereas deleteCategory refuses in that case.
FunctionResult getCategoryDeletionImpact(CallContext &ctx, const QJsonObject &args)
{
    const auto category = ctx.owned(kCategories, args.value(u"categoryId"_s).toString());
    if (!category)
        return Unexpected(FunctionFailure::notFound(u"This category does not exist."_s));
    const auto fallback = fallbackCategory(ctx);
    const QString id = category->value(u"_id"_s).toString();
    return QJsonValue(QJsonObject{{u"transactionCount"_s, double(movableCount(ctx, id, ctx.sealedMonths()))},
                                  {u"fallbackName"_s, fallback ? fallback->value(u"name"_s).toString() : u"Uncategorized"_s}});
}

// The document stays, inactive, because rows of closed months still refer to it.
FunctionResult deleteCategory(CallContext &ctx, const QJsonObject &args)
{
    const auto category = ctx.ownedForWrite(kCategories, args.value(u"categoryId"_s).toString());
    if (!category)
        return Unexpected(category.error());
    if (category->value(u"isSystem"_s).toBool())
        return Unexpected(refuse(u"SYSTEM_CATEGORY"_s, u"This category holds whatever has no other category; it can't be deleted."_s));
    // Looked up before anything moves. It cannot be the category being deleted, since a system
    // category was refused just above.
    const auto fallback = fallbackCategory(ctx);
    if (!fallback)
        return Unexpected(refuse(u"NO_FALLBACK_CATEGORY"_s, u"There is no category to move these transactions to."_s));
    const QString id = category->value(u"_id"_s).toString();
    const QString to = fallback->value(u"_id"_s).toString();
    // Rows move first, then the category is hidden, so it does not go out of view while rows in
    // open months still name it.
    moveRows(ctx, id, to);
    ctx.db.patch(kCategories, id, {{u"isActive"_s, false}});
    return QJsonValue(QJsonValue::Null);
}

// One page of a category's rows, newest first. The caller hands continueCursor back to get the
// next page.
FunctionResult getTransactionsByCategory(CallContext &ctx, const QJsonObject &args)
{
    const auto category = ctx.owned(kCategories, args.value(u"categoryId"_s).toString());
    if (!category)
        return Unexpected(FunctionFailure::notFound(u"This category does not exist."_s));
    const QJsonObject opts = args.value(u"paginationOpts"_s).toObject();
    const QJsonValue numItems = opts.value(u"numItems"_s);
    const QJsonValue cursor = opts.value(u"cursor"_s);
    // Written as !(x >= 0) so that a NaN is refused along with negative numbers. A null or missing
    // cursor asks for the first page.
    if (!numItems.isDouble() || !(numItems.toDouble() >= 0) || !(cursor.isString() || cursor.isNull() || cursor.isUndefined()))
        return Unexpected(FunctionFailure::invalidArguments(
            u"Value does not match validator.\nPath: .paginationOpts\n"
            "Validator: v.object({numItems: v.float64(), cursor: v.union(v.string(), v.null())})"_s));
    std::optional<PagePosition> after;
    if (cursor.isString()) {
        after = cursorPosition(cursor.toString());
        if (!after)
            return Unexpected(FunctionFailure{u"InvalidCursor: the cursor does not belong to this query."_s, std::nullopt});
    }
    // Cut to the limit before the cast, because a huge double does not fit an int: a request for
    // 1e300 rows gives 200.
    const int size = int(std::min(numItems.toDouble(), double(kCategoryPageLimit)));
    const QString id = category->value(u"_id"_s).toString();
    const DocumentQuery rowsAfter = ctx.inHousehold(kTransactions).continueAfter(after);
    auto page = CategoryLines::page(ctx.db, rowsAfter, id, size);
    // Rows that name no category are the Uncategorized category's: both lists, newest first,
    // merged (a split with lines in both once).
    if (id == figures::CategoryFold(ctx).uncategorizedSpending()) {
        // A full page is read from each list, as the newest `size` rows of both together could all
        // come from one. Both continue from the same position, so one cursor serves the two.
        const auto none = CategoryLines::page(ctx.db, rowsAfter, QString(), size);
        // Has to be the order in which the pages arrive, date and then id, both descending;
        // std::merge needs its inputs sorted by the comparator it is given.
        const auto newer = [](const QJsonObject &a, const QJsonObject &b) {
            const QString da = a.value(u"date"_s).toString(), db = b.value(u"date"_s).toString();
            return da != db ? da > db : a.value(u"_id"_s).toString() > b.value(u"_id"_s).toString();
        };
        QList<QJsonObject> rows;
        std::merge(page.rows.begin(), page.rows.end(), none.rows.begin(), none.rows.end(), std::back_inserter(rows), newer);
        // A split found in both lists has the same date and id twice, so the merge puts the copies
        // side by side, the only place where std::unique drops them.
        rows.erase(std::unique(rows.begin(), rows.end(),
                               [](const QJsonObject &a, const QJsonObject &b) { return a.value(u"_id"_s) == b.value(u"_id"_s); }),
                   rows.end());
        // Worked out before the cut, as rows cut off here also mean there is more. With a size of
        // 50, lists of 50 and 20 different rows make 70: 50 are returned and the rest come with
        // the next page.
        page.hasMore = page.hasMore || none.hasMore || rows.size() > size;
        if (rows.size() > size)
            rows.resize(size);
        page.rows = std::move(rows);
    }
    const RowRecord record = transactionRecords(ctx);
    QJsonArray rows;
    for (const auto &t : page.rows)
        rows.append(record(t));
    // Taken from the last row returned, after merging and cutting, so rows cut off above come
    // again on the next page. An empty page hands back the position it was given.
    const PagePosition end = page.rows.isEmpty()
        ? after.value_or(PagePosition{})
        : PagePosition{DocumentKeys::of(kTransactions, page.rows.last()).day, page.rows.last().value(u"_id"_s).toString()};
    return QJsonValue(QJsonObject{{u"page"_s, rows}, {u"isDone"_s, !page.hasMore}, {u"continueCursor"_s, pageCursor(end)}});
}

// Spending and joint budget for each month up to currentMonth, oldest first. Personal budgets are
// left out.
FunctionResult getCategoryMonthlyTrends(CallContext &ctx, const QJsonObject &args)
{
    const auto category = ctx.owned(kCategories, args.value(u"categoryId"_s).toString());
    if (!category)
        return Unexpected(FunctionFailure::notFound(u"This category does not exist."_s));
    const QString id = category->value(u"_id"_s).toString();
    const QDate current = currentMonth(ctx);
    const bool allMonths = args.value(u"allMonths"_s).toBool();
    // An empty key leaves the start open, so both reads below go back to the first month there is.
    const QString first = allMonths ? QString() : monthKey(current.addMonths(-(kRecentTrendMonths - 1)));
    const auto spent = monthlySpent(ctx, *category, false, first, monthKey(current));
    std::map<QString, double> budgets;
    // Several joint budgets for one month add up here; amounts out of range are skipped.
    for (const auto &b : ctx.db.select(ctx.inHousehold(u"budgets"_s).where(DocumentKey::Category, id).days(first, monthKey(current))))
        if (!isPersonal(b) && isSaneAmount(b.value(u"amount"_s)))
            budgets[b.value(u"month"_s).toString()] += b.value(u"amount"_s).toDouble();
    QDate from = current.addMonths(-(kRecentTrendMonths - 1));
    if (allMonths) {
        from = current;
        // Map keys are in text order, which for month keys is order of time, so the first key of
        // each map is its earliest month. A budget older than any spending can thus start the
        // series, and with neither it is the current month alone.
        for (const std::map<QString, double> *months : {&spent, &std::as_const(budgets)})
            if (!months->empty())
                if (const auto earliest = monthOf(months->begin()->first); earliest && *earliest < from)
                    from = *earliest;
        // The current month counts towards the 480, so the series goes back at most 479 months
        // however old the data is.
        from = std::max(from, current.addMonths(-(kTrendMonthLimit - 1)));
    }
    QJsonArray out;
    // Steps through the calendar and not through the maps, so a month without spending or budget
    // still gets an entry with zeros and the series has no gaps.
    for (QDate m = from; m <= current; m = m.addMonths(1)) {
        const QString key = monthKey(m);
        const auto s = spent.find(key);
        const auto b = budgets.find(key);
        out.append(QJsonObject{{u"month"_s, key},
                               {u"monthName"_s, wording::date(m, u"MMM"_s)},
                               {u"spent"_s, s == spent.end() ? 0.0 : s->second},
                               {u"budget"_s, b == budgets.end() ? 0.0 : roundCents(b->second)}});
    }
    return QJsonValue(out);
}

} // namespace categoryfns

} // namespace

// The names are what clients call and do not all start with "categories": the transaction page and
// the trend are registered under other prefixes. The two functions that change data go through
// writeMutation, the others through query.
void registerCategoryFunctions(FunctionTable &t)
{
    using namespace categoryfns;
    const ArgSpec categoryId{u"categoryId"_s, ArgKind::String};
    t.add(u"categories:getCategories"_s, query({{u"includeInactive"_s, ArgKind::Boolean, true}}, getCategories));
    t.add(u"categories:updateCategory"_s,
          writeMutation({categoryId,
                         {u"name"_s, ArgKind::String, true},
                         {u"isActive"_s, ArgKind::Boolean, true},
                         {u"categoryGroupId"_s, ArgKind::String, true},
                         {u"color"_s, ArgKind::String, true},
                         {u"icon"_s, ArgKind::String, true}},
                        updateCategory));
    t.add(u"categories:getCategoryDeletionImpact"_s, query({categoryId}, getCategoryDeletionImpact));
    t.add(u"categories:deleteCategory"_s, writeMutation({categoryId}, deleteCategory));
    t.add(u"transactions:getTransactionsByCategory"_s,
          query({categoryId, paginationArg()}, getTransactionsByCategory));
    t.add(u"analytics:getCategoryMonthlyTrends"_s,
          query({categoryId, {u"allMonths"_s, ArgKind::Boolean, true}}, getCategoryMonthlyTrends));
}

} // namespace fenlark::localbackend
