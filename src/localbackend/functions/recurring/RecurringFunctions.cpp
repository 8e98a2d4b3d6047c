/*
 * Works out the state of a household's recurring series and answers the calls that list, forecast
 * and edit them. A series document holds what was detected or set by the user; its transactions
 * point to it, and their counts and days give the rest. seriesStates joins the two into a schedule
 * and a timing measured against householdToday, and the list and the calendar are written from
 * those states as JSON text. The edits patch the series, and its rows where needed, but leave rows
 * in closed months as they were. A dismissed or merged series stays stored as "suppressed" and is
 * treated as gone.
 */
#include "localbackend/functions/recurring/RecurringFunctions.h"

#include "localbackend/store/DayNumber.h"
#include "localbackend/store/Money.h"
#include "localbackend/store/TableNames.h"
#include "localbackend/functions/categories/CategoryFunctions.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/store/JsonText.h"
#include "localbackend/store/projections/ChildCounts.h"

#include <QDateTime>
#include <QJsonArray>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace recurring {

namespace {

// Turns the stored day keys into dates, the form in which the schedule and the timing take them.
SeenRows seenOf(const ChildCounts::Children &rows)
{
    return {rows.count, dayOfKey(rows.firstDay), dayOfKey(rows.lastDay)};
}

} // namespace

// The day the series are judged against: the newest row's day when that lies before the real date,
// else the real date. With the newest row on the 10th and now the 15th the result is the 10th, so
// bills are not called late merely because no newer rows have arrived. A row dated the 20th does
// not push today into the future, and without rows the real date stands.
QDate householdToday(const LocalDocumentStore &db, const DocumentQuery &rows, const QDate &now)
{
    const QDate last = dayOfKey(db.newestDay(rows));
    return last.isValid() && last < now ? last : now;
}

// The call's clock is in milliseconds since the epoch; Qt turns it into a date in the local time
// zone of the process.
QDate householdToday(const CallContext &ctx)
{
    return householdToday(ctx.db, ctx.inHousehold(kTransactions), QDateTime::fromMSecsSinceEpoch(ctx.now()).date());
}

// Builds one state per series that is not suppressed, in the order the store selects them.
// `series` and `rows` are separate queries, so the caller decides whose documents and whose
// transactions are counted.
std::vector<SeriesState> seriesStates(const LocalDocumentStore &db, const DocumentQuery &series, const DocumentQuery &rows,
                                      const QDate &today)
{
    QList<QJsonObject> docs = db.select(series);
    // Dropped before the ids are gathered, so that no rows are counted for a series nobody will
    // see.
    docs.removeIf([](const QJsonObject &s) { return s.value(u"status"_s).toString() == u"suppressed"_s; });
    QStringList ids;
    ids.reserve(docs.size());
    for (const auto &s : docs)
        ids.append(s.value(u"_id"_s).toString());
    // One read counts the rows of all the series together, instead of one read for each.
    const auto counted = ChildCounts::read(db, rows, ids);
    std::vector<SeriesState> out;
    out.reserve(std::size_t(docs.size()));
    for (const auto &doc : docs) {
        SeriesState state{doc, counted.value(doc.value(u"_id"_s).toString()), {}, {}};
        const SeenRows seen = seenOf(state.rows);
        // The schedule has to come first, as the timing is worked out from it.
        state.schedule = recurring::scheduleOf(doc, seen);
        state.timing = timingOf(doc, state.schedule, seen, today);
        out.push_back(std::move(state));
    }
    return out;
}

std::vector<SeriesState> seriesStates(const CallContext &ctx, const QDate &today)
{
    return seriesStates(ctx.db, ctx.inHousehold(kRecurringSeries), ctx.inHousehold(kTransactions), today);
}

// The key for values kept per household, set of hidden accounts and day. Members who see different
// accounts get different counts, so they must not share a kept value. The result looks like
// "recurring.states|household|a,b|day"; whatever else a kept value depends on belongs in `what`.
QString keptKey(const CallContext &ctx, const QString &what, const QDate &today)
{
    QStringList hidden;
    for (const auto &id : ctx.hiddenAccounts())
        hidden.append(id);
    // The hidden accounts come in no promised order; sorted, the same set gives the same key.
    hidden.sort();
    return what + u'|' + ctx.householdId + u'|' + hidden.join(u',') + u'|' + dayKey(today);
}

// The same states as seriesStates, but worked out only when the store holds none under the key.
// The value is shared and const, so callers must copy a state before changing it. `today` is part
// of the key, and a state judged against one day is not handed out for another.
std::shared_ptr<const std::vector<SeriesState>> keptSeriesStates(const CallContext &ctx, const QDate &today)
{
    return ctx.db.kept<std::vector<SeriesState>>(keptKey(ctx, u"recurring.states"_s, today),
                                                 [&] { return seriesStates(ctx, today); });
}

// The stored amount wins when it is a finite number above zero; otherwise the size of the last row
// is used. A stored 15.99 gives 15.99, no stored amount with a last row of -12.50 gives 12.50, and
// no rows at all gives 0. The result carries no sign, which directionOf supplies.
double expectedAmountOf(const SeriesState &s)
{
    const double stored = s.doc.value(u"amount"_s).toDouble();
    if (std::isfinite(stored) && stored > 0)
        return stored;
    return s.rows.count > 0 ? std::abs(s.rows.lastAmount) : 0.0;
}

// Both must hold: the series itself is running and its timing has a tracked status. The calendar
// shows no other series.
bool isForecast(const SeriesState &state) { return isRunning(state.doc) && isTracked(state.timing.status); }

// Every status but these two waits, not just "detected".
bool waitsForReview(const SeriesState &state)
{
    return state.timing.status != u"confirmed"_s && state.timing.status != u"suppressed"_s;
}

// Decides between money in and money out by the first source that answers: the series' own
// direction, an Income category, then the sign of the last row. A last amount of 2000 gives inflow
// and -15 gives outflow. A category missing from the hash reads as an empty object and falls
// through to the sign. A series never seen counts as outflow, whatever `lastAmount` holds.
QString directionOf(const QJsonObject &series, const QHash<QString, QJsonObject> &categories, double lastAmount, bool seen)
{
    if (const QString direction = series.value(u"direction"_s).toString(); !direction.isEmpty())
        return direction;
    if (categories.value(series.value(u"categoryId"_s).toString()).value(u"type"_s).toString() == u"Income"_s)
        return u"inflow"_s;
    return seen && lastAmount > 0 ? u"inflow"_s : u"outflow"_s;
}

} // namespace recurring

namespace {

namespace recurringfns {

using namespace recurring;

// The longest history a series answers with, newest first.
constexpr int kHistoryLimit = 1000;
// The largest expected amount updateSeries accepts; the bound itself still passes.
constexpr double kMaxAmount = 1e12;
// The values a caller may send. "active" is never stored under that name: setSeriesLifecycle
// writes null for it.
const QStringList kLifecycles{u"active"_s, u"paused"_s, u"archived"_s};

FunctionFailure seriesNotFound() { return FunctionFailure::notFound(u"This recurring series no longer exists."_s); }

// Indexes documents by their id for repeated look-ups; should an id occur twice, the later
// document wins.
QHash<QString, QJsonObject> byId(const QList<QJsonObject> &docs)
{
    QHash<QString, QJsonObject> out;
    for (const auto &d : docs)
        out.insert(d.value(u"_id"_s).toString(), d);
    return out;
}

// A series of the caller's household that has not been dismissed.
std::optional<QJsonObject> ownedSeries(const CallContext &ctx, const QString &id)
{
    // A suppressed series answers like a missing one, so a dismissed or merged series can't be
    // edited, merged again or asked for its history.
    auto series = ctx.owned(kRecurringSeries, id);
    if (!series || series->value(u"status"_s).toString() == u"suppressed"_s)
        return std::nullopt;
    return series;
}

// The household's accounts and categories by id, read once for a whole list. An id that is not in
// them is one the caller must not be shown.
struct Lookups {
    QHash<QString, QJsonObject> accounts, categories;
};

// The series as the list answers it: every field the pages read, from the series and its rows.
void appendSeriesRecord(std::string &out, const SeriesState &s, const Lookups &lookups)
{
    const QJsonObject &doc = s.doc;
    const QString name = doc.value(u"name"_s).toString();
    const QString cadence = doc.value(u"cadence"_s).toString(u"irregular"_s);
    const double amount = expectedAmountOf(s);
    const bool seen = s.rows.count > 0;
    // The writer appends to `out` as fields are added and finishes the object when it goes out of
    // scope, so nothing else may be appended to `out` before this function returns, except through
    // the writer.
    JsonObjectText o(out);
    o.text("_id", doc.value(u"_id"_s).toString());
    o.text("matchKind", doc.value(u"matchKind"_s).toString(u"merchant"_s));
    o.text("matchValue", doc.value(u"matchValue"_s).toString(name));
    o.text("displayName", name);
    o.text("direction", directionOf(doc, lookups.categories, s.rows.lastAmount, seen));
    o.text("kind", doc.value(u"kind"_s).toString(u"other"_s));
    o.text("cadence", cadence);
    o.text("cadenceLabel", cadenceLabel(cadence));
    // Left out for a cadence that has no monthly equivalent, rather than sent as 0.
    if (const auto monthly = monthlyEquivalent(cadence, amount))
        o.number("monthlyEquivalent", *monthly);
    o.number("expectedAmount", amount);
    const QJsonValue tolerance = doc.value(u"amountTolerance"_s);
    // Without a stored tolerance it is a tenth of the amount, but at least 1: an amount of 5 gives
    // 1, and 49.99 gives 5.00 after rounding. A stored 0 is a number and is kept.
    o.number("amountTolerance", tolerance.isDouble() ? tolerance.toDouble() : roundCents(std::max(1.0, amount * 0.1)));
    // A day of the month only means something to the cadences counted in months.
    const int day = doc.value(u"dayOfMonth"_s).toInt();
    const bool byMonth = cadence == u"monthly"_s || cadence == u"semimonthly"_s || cadence == u"quarterly"_s
        || cadence == u"semiannual"_s || cadence == u"annual"_s;
    // A stored day from 1 to 31 wins. A missing one reads as 0 and fails the range, and then the
    // day of the last row is taken, 14 for a row of the 14th. With neither, the field is left out.
    if (byMonth && day >= 1 && day <= 31)
        o.number("expectedDayOfMonth", day);
    else if (byMonth && s.timing.lastSeen.isValid())
        o.number("expectedDayOfMonth", s.timing.lastSeen.day());
    o.text("lastSeenDate", dayKey(s.timing.lastSeen));
    o.text("nextExpectedDate", dayKey(s.timing.next));
    o.number("occurrenceCount", double(s.rows.count));
    // A stored confidence wins. Without one, a series that was merely detected gets 0.6 and one
    // with any other status gets 1.
    o.number("confidence", doc.value(u"confidence"_s).toDouble(s.timing.status == u"detected"_s ? 0.6 : 1.0));
    o.text("status", s.timing.status);
    // Sent only when it is something other than active, so a missing field means an active series.
    if (const QString lifecycle = doc.value(u"lifecycle"_s).toString(); !lifecycle.isEmpty() && lifecycle != u"active"_s)
        o.text("lifecycle", lifecycle);
    // Never an account that is gone or that the caller may not see.
    if (const auto account = lookups.accounts.constFind(doc.value(u"accountId"_s).toString()); account != lookups.accounts.constEnd()) {
        o.text("accountId", account.key());
        // The nested writer works on the same text. It must end, here with the if block, before
        // `o` adds its next field.
        JsonObjectText summary(o.field("account"));
        summary.text("_id", account.key());
        summary.text("name", account->value(u"name"_s).toString());
        summary.text("type", account->value(u"type"_s).toString());
        summary.text("last4", account->value(u"last4"_s).toString());
    }
    // Id and name are sent together or not at all, so a reader never gets a category id that it
    // can't resolve.
    if (const auto category = lookups.categories.constFind(doc.value(u"categoryId"_s).toString());
        category != lookups.categories.constEnd()) {
        o.text("categoryName", category->value(u"name"_s).toString());
        o.text("categoryId", category.key());
    }
    // Sent without its sign, as "direction" already tells which way the money goes.
    if (seen)
        o.number("latestAmount", std::abs(s.rows.lastAmount));
    if (const QJsonObject sources = doc.value(u"fieldSources"_s).toObject(); !sources.isEmpty())
        appendJsonText(o.field("fieldSources"), sources);
}

// Answers all series that are not suppressed as one JSON array, written directly as text. Accounts
// and categories are read once up front and looked up for each record.
TextResult listRecurringSeries(CallContext &ctx, const QJsonObject &)
{
    const auto states = seriesStates(ctx, householdToday(ctx));
    const Lookups lookups{byId(ctx.householdDocs(u"accounts"_s)), byId(ctx.householdDocs(u"categories"_s))};
    std::string out = "[";
    // An estimate of the length per record that spares regrowing the string; longer records still
    // fit, as it grows when needed.
    out.reserve(states.size() * 640);
    for (std::size_t i = 0; i < states.size(); ++i) {
        // The comma goes before each record but the first, so no series gives "[]".
        if (i)
            out += ',';
        appendSeriesRecord(out, states[i], lookups);
    }
    out += ']';
    return out;
}

// Lists the expected dates of the forecast series within one month, ordered by date. It first
// collects dates and the text that follows them, then sorts, and writes the answer last, so the
// sort moves only small entries and not texts.
TextResult listCalendarOccurrences(CallContext &ctx, const QJsonObject &args)
{
    const auto month = categories::monthOf(args.value(u"month"_s).toString());
    if (!month)
        return Unexpected(refuse(u"INVALID_MONTH"_s, u"Pick a real month."_s));
    const QDate today = householdToday(ctx);
    // `month` is the first day of the month, so a month of 29 days ends 28 days later.
    const QDate last = month->addDays(month->daysInMonth() - 1);
    const auto categoryTypes = byId(ctx.householdDocs(u"categories"_s));
    // What an occurrence says of its series, written once per series.
    std::vector<std::string> tails;
    // Refers to its text by index, not by address, because `tails` may move its strings while it
    // grows.
    struct Occurrence {
        QDate date;
        std::size_t series;
    };
    std::vector<Occurrence> found;
    for (const auto &s : seriesStates(ctx, today)) {
        if (!isForecast(s))
            continue;
        // Not before the series began: its first row, or from today on for one never seen.
        const QDate begins = s.rows.count > 0 ? dayOfKey(s.rows.firstDay) : today;
        // The range starts at the later of the month's first day and the series' beginning. For a
        // series whose first row is of 12 May, May is searched from the 12th and June from the
        // 1st.
        const auto dates = expectedDates(s.schedule, std::max(*month, begins), last);
        if (dates.empty())
            continue;
        // The rest of the object after its date, hence the leading comma and the closing brace. It
        // is built only once a date was found, so each text in `tails` is used.
        std::string tail = ",\"amount\":";
        appendJsonDouble(tail, expectedAmountOf(s));
        tail += ",\"direction\":";
        appendJsonString(tail, directionOf(s.doc, categoryTypes, s.rows.lastAmount, s.rows.count > 0));
        tail += ",\"name\":";
        appendJsonString(tail, s.doc.value(u"name"_s).toString());
        tail += ",\"seriesId\":";
        appendJsonString(tail, s.doc.value(u"_id"_s).toString());
        tail += '}';
        tails.push_back(std::move(tail));
        // The index is that of the text pushed just before; a weekly series adds several dates
        // that share it.
        for (const QDate &date : dates)
            found.push_back({date, tails.size() - 1});
    }
    // Stable, so occurrences on the same day keep the order of their series.
    std::stable_sort(found.begin(), found.end(), [](const Occurrence &a, const Occurrence &b) { return a.date < b.date; });
    std::string out = "[";
    out.reserve(found.size() * 128);
    for (std::size_t i = 0; i < found.size(); ++i) {
        out += i ? ",{\"date\":" : "{\"date\":";
        appendJsonString(out, dayKey(found[i].date));
        out += tails[found[i].series];
    }
    out += ']';
    return out;
}

// Answers the rows of one series, newest first and at most kHistoryLimit of them. Each row carries
// small summaries of its account and category, so the reader needs no further call.
TextResult listSeriesHistory(CallContext &ctx, const QJsonObject &args)
{
    const auto series = ownedSeries(ctx, args.value(u"seriesId"_s).toString());
    if (!series)
        return Unexpected(seriesNotFound());
    const auto rows = ctx.db.select(
        ctx.inHousehold(kTransactions).where(DocumentKey::Parent, series->value(u"_id"_s).toString()).orderNewestFirst().take(kHistoryLimit));
    // The few accounts and categories the rows name, each read once.
    QHash<QString, std::optional<QJsonObject>> accounts, categories;
    // Keeps failed look-ups as well, so an account that is gone is asked for once and not for
    // every row. The result points into the hash and may become invalid when the next id is
    // inserted there. Accounts and categories have a hash each, so looking up one leaves the
    // other's result intact.
    const auto lookUp = [&](QHash<QString, std::optional<QJsonObject>> &seen, const QString &table, const QString &id) {
        auto found = seen.find(id);
        if (found == seen.end())
            found = seen.insert(id, ctx.owned(table, id));
        return &*found;
    };
    std::string out = "[";
    out.reserve(std::size_t(rows.size()) * 320);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QJsonObject &t = rows[i];
        if (i)
            out += ',';
        JsonObjectText o(out);
        o.text("_id", t.value(u"_id"_s).toString());
        o.text("date", t.value(u"date"_s).toString());
        o.number("amount", t.value(u"amount"_s).toDouble());
        o.text("description", t.value(u"description"_s).toString());
        if (const QString merchant = t.value(u"merchantName"_s).toString(); !merchant.isEmpty())
            o.text("merchantName", merchant);
        const QString accountId = t.value(u"accountId"_s).toString();
        {
            // The surrounding block ends the account's writer before the row goes on with its
            // category, as both append to the same text.
            const auto &account = *lookUp(accounts, u"accounts"_s, accountId);
            JsonObjectText summary(o.field("account"));
            summary.text("_id", accountId);
            // Unlike the series list, the row keeps its account object even when the account is
            // not found, with an empty name and last4.
            summary.text("name", account ? account->value(u"name"_s).toString() : QString());
            summary.text("last4", account ? account->value(u"last4"_s).toString() : QString());
        }
        const QString categoryId = t.value(u"categoryId"_s).toString();
        const auto &category = *lookUp(categories, u"categories"_s, categoryId);
        // Declared after `o` and therefore destroyed before it, which closes the category's object
        // ahead of the row's.
        JsonObjectText summary(o.field("category"));
        summary.text("_id", categoryId);
        summary.text("name", category ? category->value(u"name"_s).toString() : u"Uncategorized"_s);
        // Color and icon are sent only when the category was found and has them; an unknown
        // category has just its id and the name "Uncategorized".
        if (category)
            for (const auto &[key, name] : {std::pair{"color", u"color"_s}, std::pair{"icon", u"icon"_s}})
                if (const QString value = category->value(name).toString(); !value.isEmpty())
                    summary.text(key, value);
    }
    out += ']';
    return out;
}

// The types that move money between accounts; movesTo keeps their rows out of a change of
// category.
bool isTransferType(const QString &type)
{
    return type == u"Transfer"_s || type == u"Credit Card Payment"_s || type == u"Loan Payment"_s;
}

// Whether moving the series' history to `category` changes the row: one that books elsewhere,
// outside a closed month, on a single category, that is no transfer, and a refund only into a
// spending category (the rules every transaction edit follows).
bool movesTo(const QJsonObject &row, const QJsonObject &category, const SealedMonths &sealed)
{
    // The month comes from the first seven characters of the date: "2024-03-15" is tested as
    // "2024-03" for the row's own account. A row counts as split only when the flag is set and it
    // has lines, so a flag without lines does not hold it back. A refund moves into a category of
    // type "Expense" in any letter case, but not into an Income one.
    const QString type = row.value(u"type"_s).toString();
    return row.value(u"categoryId"_s).toString() != category.value(u"_id"_s).toString()
        && !sealed.contains(row.value(u"accountId"_s).toString(), row.value(u"date"_s).toString().left(7))
        && !(row.value(u"isCategorySplit"_s).toBool() && !row.value(u"categoryLines"_s).toArray().isEmpty()) && !isTransferType(type)
        && (type != u"Refund/Return"_s || category.value(u"type"_s).toString().compare(u"Expense"_s, Qt::CaseInsensitive) == 0);
}

// What both category calls need once their arguments have been checked.
struct SeriesAndCategory
{
    QJsonObject series, category;
};

// The series and the category the arguments name, both the caller's household's.
Expected<SeriesAndCategory, FunctionFailure> seriesAndCategory(const CallContext &ctx, const QJsonObject &args)
{
    // The series is checked first, so when both ids are unknown the caller hears about the series.
    auto series = ownedSeries(ctx, args.value(u"seriesId"_s).toString());
    if (!series)
        return Unexpected(seriesNotFound());
    auto category = ctx.owned(u"categories"_s, args.value(u"categoryId"_s).toString());
    if (!category)
        return Unexpected(FunctionFailure::notFound(u"This category does not exist."_s));
    return SeriesAndCategory{std::move(*series), std::move(*category)};
}

// Tells beforehand what setSeriesCategory would do to the history. Both decide by movesTo, so a
// change to the rules there keeps the preview and the edit in step. The total also counts the rows
// that would stay as they are, such as those in closed months.
FunctionResult getSeriesCategoryImpact(CallContext &ctx, const QJsonObject &args)
{
    const auto found = seriesAndCategory(ctx, args);
    if (!found)
        return Unexpected(found.error());
    const auto rows = ctx.children(kTransactions, found->series.value(u"_id"_s).toString());
    const SealedMonths sealed = ctx.sealedMonths();
    const auto toChange =
        std::count_if(rows.begin(), rows.end(), [&](const QJsonObject &t) { return movesTo(t, found->category, sealed); });
    return QJsonValue(QJsonObject{{u"total"_s, double(rows.size())}, {u"toChange"_s, double(toChange)}});
}

// The series' own fields pinned by the user: detection leaves them as they are.
QJsonObject pinned(const QJsonObject &series, const QStringList &fields)
{
    // Starts from the stored sources, so earlier pins stay: a series pinned on "kind" and now
    // given a category ends up pinned on both.
    QJsonObject sources = series.value(u"fieldSources"_s).toObject();
    for (const auto &field : fields)
        sources.insert(field, u"user"_s);
    return sources;
}

// Gives the series a category and pins it; the rows follow only when applyToHistory is set. The
// answer counts the rows that were changed, not the series itself.
FunctionResult setSeriesCategory(CallContext &ctx, const QJsonObject &args)
{
    const auto found = seriesAndCategory(ctx, args);
    if (!found)
        return Unexpected(found.error());
    const QString seriesId = found->series.value(u"_id"_s).toString(), categoryId = found->category.value(u"_id"_s).toString();
    // Done whether or not any row moves, so the series has its new category even if its whole
    // history is closed.
    ctx.db.patch(kRecurringSeries, seriesId,
                 {{u"categoryId"_s, categoryId}, {u"fieldSources"_s, pinned(found->series, {u"categoryId"_s})}});
    qint64 updated = 0;
    if (args.value(u"applyToHistory"_s).toBool()) {
        const SealedMonths sealed = ctx.sealedMonths();
        // The children are read into a list before any is patched. A row counts only when it may
        // move and its patch succeeds.
        for (const auto &t : ctx.children(kTransactions, seriesId))
            if (movesTo(t, found->category, sealed) && ctx.db.patch(kTransactions, t.value(u"_id"_s).toString(), {{u"categoryId"_s, categoryId}}))
                ++updated;
    }
    return QJsonValue(QJsonObject{{u"updatedCount"_s, double(updated)}});
}

// The series' rows outside closed months, which stay as they were.
QList<QJsonObject> openRows(const CallContext &ctx, const QString &seriesId)
{
    // A month is closed per account, so of two rows from the same day one may stay and the other
    // go.
    QList<QJsonObject> rows = ctx.children(kTransactions, seriesId);
    const SealedMonths sealed = ctx.sealedMonths();
    rows.removeIf([&](const QJsonObject &t) { return sealed.contains(t.value(u"accountId"_s).toString(), t.value(u"date"_s).toString().left(7)); });
    return rows;
}

// Marks the series as suppressed and releases its open rows. Rows in closed months keep their link
// to it, which is why the document has to stay.
FunctionResult dismissSeries(CallContext &ctx, const QJsonObject &args)
{
    const auto series = ownedSeries(ctx, args.value(u"seriesId"_s).toString());
    if (!series)
        return Unexpected(seriesNotFound());
    const QString id = series->value(u"_id"_s).toString();
    // Kept, so that it is not suggested again; its rows stay as they are, no longer under it.
    ctx.db.patch(kRecurringSeries, id, {{u"status"_s, u"suppressed"_s}});
    for (const auto &t : openRows(ctx, id))
        ctx.db.patch(kTransactions, t.value(u"_id"_s).toString(), {{u"recurringSeriesId"_s, QJsonValue::Null}});
    return QJsonValue(QJsonValue::Null);
}

// Joins one series into another: the open rows of the source are moved to the target, then the
// source is suppressed with a pointer to where it went. The target's own fields are not touched.
// All checks come before the first write, so a refused merge changes nothing.
FunctionResult mergeSeries(CallContext &ctx, const QJsonObject &args)
{
    const auto source = ownedSeries(ctx, args.value(u"sourceSeriesId"_s).toString());
    const auto target = ownedSeries(ctx, args.value(u"targetSeriesId"_s).toString());
    if (!source || !target)
        return Unexpected(seriesNotFound());
    const QString sourceId = source->value(u"_id"_s).toString(), targetId = target->value(u"_id"_s).toString();
    // Without this check, a series merged into itself would be suppressed and so vanish from the
    // list.
    if (sourceId == targetId)
        return Unexpected(refuse(u"SAME_SERIES"_s, u"A series can't be linked to itself."_s));
    const auto categories = byId(ctx.householdDocs(u"categories"_s));
    // directionOf may need each side's last amount, so the rows of both are counted in one read.
    const auto rows = ChildCounts::read(ctx.db, ctx.inHousehold(kTransactions), {sourceId, targetId});
    const auto direction = [&](const QJsonObject &s) {
        const auto r = rows.value(s.value(u"_id"_s).toString());
        return directionOf(s, categories, r.lastAmount, r.count > 0);
    };
    // A paycheck last seen at 2000 and a bill last seen at -15 are refused here, unless a stored
    // direction or an Income category says that they agree.
    if (direction(*source) != direction(*target))
        return Unexpected(refuse(u"DIRECTION_MISMATCH"_s, u"Money coming in and money going out can't be one series."_s));
    qint64 moved = 0;
    // Source rows in closed months are not moved, so the answered count can be lower than the
    // number of rows the source had.
    for (const auto &t : openRows(ctx, sourceId))
        if (ctx.db.patch(kTransactions, t.value(u"_id"_s).toString(), {{u"recurringSeriesId"_s, targetId}}))
            ++moved;
    // Its future matches join the target.
    ctx.db.patch(kRecurringSeries, sourceId, {{u"status"_s, u"suppressed"_s}, {u"mergedIntoSeriesId"_s, targetId}});
    return QJsonValue(QJsonObject{{u"movedCount"_s, double(moved)}});
}

// Changes only the fields that were sent. Each is checked as it is collected and the single patch
// comes at the end, so one bad value refuses the whole call and nothing is half applied.
FunctionResult updateSeries(CallContext &ctx, const QJsonObject &args)
{
    const auto series = ownedSeries(ctx, args.value(u"seriesId"_s).toString());
    if (!series)
        return Unexpected(seriesNotFound());
    // `fields` goes by the stored names and `sent` by the names under which the list answers them.
    // A customName is stored as "name" and pinned as "displayName"; an expectedAmount is stored as
    // "amount".
    QJsonObject fields;
    QStringList sent;
    if (args.contains(u"customName"_s)) {
        const QString name = args.value(u"customName"_s).toString().trimmed();
        // The length is counted in graphemes after trimming, so an accented letter or an emoji
        // counts as one character, and a name of blanks alone is refused as empty.
        if (name.isEmpty() || graphemeCount(name) > kMaxNameLength)
            return Unexpected(refuse(u"INVALID_NAME"_s, u"A name is 1 to 80 characters."_s));
        fields.insert(u"name"_s, name);
        sent.append(u"displayName"_s);
    }
    if (args.contains(u"kind"_s)) {
        if (!kSeriesKinds.contains(args.value(u"kind"_s).toString()))
            return Unexpected(refuse(u"INVALID_KIND"_s, u"A series is a subscription, a bill, a paycheck, a transfer or other."_s));
        fields.insert(u"kind"_s, args.value(u"kind"_s));
        sent.append(u"kind"_s);
    }
    if (args.contains(u"cadence"_s)) {
        if (!kCadences.contains(args.value(u"cadence"_s).toString()))
            return Unexpected(refuse(u"INVALID_CADENCE"_s, u"Pick how often the series repeats."_s));
        fields.insert(u"cadence"_s, args.value(u"cadence"_s));
        sent.append(u"cadence"_s);
    }
    if (args.contains(u"expectedAmount"_s)) {
        // Rounded before the check, so 0.004 becomes 0 and is refused instead of being stored as
        // an amount of nothing.
        const double amount = roundCents(args.value(u"expectedAmount"_s).toDouble());
        if (!std::isfinite(amount) || amount <= 0 || amount > kMaxAmount)
            return Unexpected(refuse(u"INVALID_AMOUNT"_s, u"An expected amount is above 0 and at most a trillion."_s));
        fields.insert(u"amount"_s, amount);
        sent.append(u"expectedAmount"_s);
    }
    if (args.contains(u"expectedDayOfMonth"_s)) {
        const double day = args.value(u"expectedDayOfMonth"_s).toDouble();
        // The range is written as a negation so that NaN, for which every comparison is false, is
        // refused too. 15 passes, while 0, 32 and 15.5 do not.
        if (!(day >= 1 && day <= 31) || std::floor(day) != day)
            return Unexpected(refuse(u"INVALID_DAY"_s, u"A day of the month is a whole number from 1 to 31."_s));
        fields.insert(u"dayOfMonth"_s, int(day));
        sent.append(u"expectedDayOfMonth"_s);
    }
    // A call that names no field succeeds without writing, and pins nothing.
    if (fields.isEmpty())
        return QJsonValue(QJsonValue::Null);
    // The pins are written in the same patch as the values, so no value set by the user is stored
    // without its mark.
    fields.insert(u"fieldSources"_s, pinned(*series, sent));
    ctx.db.patch(kRecurringSeries, series->value(u"_id"_s).toString(), fields);
    return QJsonValue(QJsonValue::Null);
}

// Pauses, archives or reactivates a series. Its rows, status and pins stay as they are.
FunctionResult setSeriesLifecycle(CallContext &ctx, const QJsonObject &args)
{
    const auto series = ownedSeries(ctx, args.value(u"seriesId"_s).toString());
    if (!series)
        return Unexpected(seriesNotFound());
    const QString lifecycle = args.value(u"lifecycle"_s).toString();
    if (!kLifecycles.contains(lifecycle))
        return Unexpected(refuse(u"INVALID_LIFECYCLE"_s, u"A series is active, paused or archived."_s));
    // Active is stored as null, the same as a series whose lifecycle was never set; the list reads
    // both as an empty text and leaves the field out.
    ctx.db.patch(kRecurringSeries, series->value(u"_id"_s).toString(),
                 {{u"lifecycle"_s, lifecycle == u"active"_s ? QJsonValue(QJsonValue::Null) : QJsonValue(lifecycle)}});
    return QJsonValue(QJsonValue::Null);
}

} // namespace recurringfns

} // namespace

// Binds the recurring calls to their handlers. The three lists are registered as text queries,
// because their handlers return finished JSON text and not a value to be encoded.
void registerRecurringFunctions(FunctionTable &t)
{
    using namespace recurringfns;
    const ArgSpec seriesId{u"seriesId"_s, ArgKind::String};
    const ArgSpec categoryId{u"categoryId"_s, ArgKind::String};
    t.add(u"recurring:listRecurringSeries"_s, textQuery({}, listRecurringSeries));
    t.add(u"recurring:listCalendarOccurrences"_s, textQuery({{u"month"_s, ArgKind::String}}, listCalendarOccurrences));
    t.add(u"recurring:listSeriesHistory"_s, textQuery({seriesId}, listSeriesHistory));
    t.add(u"recurring:getSeriesCategoryImpact"_s, query({seriesId, categoryId}, getSeriesCategoryImpact));
    // All but the series id may be left out, which updateSeries relies on to tell the fields to
    // change from those to keep.
    t.add(u"recurring:updateSeries"_s,
          writeMutation({seriesId,
                         {u"customName"_s, ArgKind::String, true},
                         {u"kind"_s, ArgKind::String, true},
                         {u"cadence"_s, ArgKind::String, true},
                         {u"expectedAmount"_s, ArgKind::Number, true},
                         {u"expectedDayOfMonth"_s, ArgKind::Number, true}},
                        updateSeries));
    t.add(u"recurring:setSeriesLifecycle"_s, writeMutation({seriesId, {u"lifecycle"_s, ArgKind::String}}, setSeriesLifecycle));
    t.add(u"recurring:setSeriesCategory"_s,
          writeMutation({seriesId, categoryId, {u"applyToHistory"_s, ArgKind::Boolean}}, setSeriesCategory));
    t.add(u"recurring:mergeSeries"_s,
          writeMutation({{u"sourceSeriesId"_s, ArgKind::String}, {u"targetSeriesId"_s, ArgKind::String}}, mergeSeries));
    t.add(u"recurring:dismissSeries"_s, writeMutation({seriesId}, dismissSeries));
}

} // namespace fenlark::localbackend
