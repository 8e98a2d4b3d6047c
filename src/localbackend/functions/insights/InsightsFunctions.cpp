/*
 * Answers the queries behind the analytics dashboard, the trend windows and the cash-flow ranges,
 * all computed from the household's category lines. A handler first checks its arguments and
 * returns a refusal before any line is read. The trend and cash-flow handlers gather the periods
 * of all their entries, read them in one go into a day-sorted ledger, and cut totals, buckets,
 * categories and merchants out of it. The month dashboard sums its lines during the scan instead,
 * by month and category, and then lays budgets beside them. Line amounts stay in whole cents until
 * a reply is written, and the category fold decides under which category an amount shows.
 */
#include "localbackend/functions/insights/InsightsFunctions.h"

#include "localbackend/store/DayNumber.h"
#include "localbackend/store/Money.h"
#include "localbackend/store/TableNames.h"
#include "localbackend/functions/AccountAccess.h"
#include "localbackend/functions/categories/CategoryFunctions.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/functions/ledger/CategoryFold.h"
#include "localbackend/functions/ledger/LedgerFigures.h"
#include "localbackend/store/JsonText.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/projections/CategoryLines.h"
#include "localbackend/functions/Wording.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace {

namespace insights {

// These two years bound what checkedMonth and checkedDay accept, and the list of months the
// dashboard offers is clipped to them, so an offered month can also be asked for.
constexpr int kFirstYear = 2000;
constexpr int kLastYear = 2100;
// Counted with both ends included: a range that starts and ends on the same day is 1 day long.
constexpr qint64 kMaxRangeDays = 400;
constexpr int kMaxWindows = 10;
constexpr int kMaxRanges = 5;
constexpr int kMaxKeyLength = 40;
constexpr int kMaxMonthCount = 24;
// Asking for a pace baseline makes the dashboard read at least this many months before the chosen
// one.
constexpr int kBaselineMonths = 6;
constexpr int kTopSlices = 8;
constexpr int kMerchantLimit = 20;
// Cash-flow ranges up to this many days are cut into weeks, longer ones into calendar months.
constexpr qint64 kWeekBucketDays = 100;

FunctionFailure badDay() { return refuse(u"INVALID_DAY"_s, u"Days are written yyyy-MM-dd, from 2000 to 2100."_s); }

// For output only: sums are kept as integers, so adding many lines does not pile up floating-point
// error.
double money(qint64 cents) { return double(cents) / 100.0; }
// `first` must be the first of its month. For 1 February 2024 the month has 29 days, so 28 are
// added and the result is 29 February.
QDate monthEnd(const QDate &first) { return first.addDays(first.daysInMonth() - 1); }

// A change against `before` in percent of its size, 0 without one; never a number JSON can't hold.
double percentChange(qint64 now, qint64 before)
{
    // Also keeps the division below from dividing by zero.
    if (before == 0)
        return 0;
    // Dividing by the size of `before` keeps the sign of the move even when the base is negative:
    // from -5000 to 5000 cents is 10000 / 5000, so +200 %.
    const double percent = double(now - before) / std::abs(double(before)) * 100.0;
    return std::isfinite(percent) ? percent : 0;
}

// The same for the cash flow's deltas, whose sign the hero's arrow follows and whose colour
// compares the amounts: from nothing, a rise reads +100 % and a fall −100 %, never a 0 that
// points the arrow down beside a gain.
double deltaPercent(qint64 now, qint64 before)
{
    if (before == 0)
        return now == 0 ? 0 : now > 0 ? 100 : -100;
    // `before` is not zero here, so the zero case of percentChange is not reached.
    return percentChange(now, before);
}

// ---- checks ----

bool inYears(const QDate &d) { return d.isValid() && d.year() >= kFirstYear && d.year() <= kLastYear; }

// A "yyyy-MM" month of the years 2000 to 2100: its first day.
std::optional<QDate> checkedMonth(const QJsonValue &value)
{
    // The pattern checks digits and length, not the calendar: "2024-13" gets past it and is left
    // to monthOf and the year check.
    static const QRegularExpression shape(u"^\\d{4}-\\d{2}$"_s);
    if (!value.isString() || !shape.match(value.toString()).hasMatch())
        return std::nullopt;
    const auto first = categories::monthOf(value.toString());
    if (!first || !inYears(*first))
        return std::nullopt;
    return first;
}

// A real "yyyy-MM-dd" day of the years 2000 to 2100.
std::optional<QDate> checkedDay(const QJsonValue &value)
{
    static const QRegularExpression shape(u"^\\d{4}-\\d{2}-\\d{2}$"_s);
    if (!value.isString() || !shape.match(value.toString()).hasMatch())
        return std::nullopt;
    // The pattern lets a text such as "2024-02-30" through, so the date itself is tested too:
    // inYears refuses an invalid date as well as a year out of bounds.
    const QDate day = dayOfKey(value.toString());
    if (!inYears(day))
        return std::nullopt;
    return day;
}

// A whole number from `low` to `high` under `key`; a missing key gives `fallback`.
std::optional<int> checkedWhole(const QJsonObject &args, const QString &key, int low, int high, std::optional<int> fallback)
{
    // The fallback is returned without the range check, so a caller can pass a value outside `low`
    // to `high` to mean "not given". A key that is present but null does not get the fallback; it
    // fails the number test below.
    if (!args.contains(key))
        return fallback;
    const QJsonValue value = args.value(key);
    const double number = value.toDouble(std::nan(""));
    // Text, null and fractions end here: for 2.5 the floor is 2, which differs. The range is
    // tested before the conversion to int, so the cast cannot overflow.
    if (!value.isDouble() || !std::isfinite(number) || std::floor(number) != number || number < low || number > high)
        return std::nullopt;
    return int(number);
}

// A stretch of days with both ends included.
struct Period {
    QDate start, end;
};

// The key names are parameters so that the same checks serve a period, its comparison and a
// chart's end. The order of the checks settles which refusal is given: unreadable days first, then
// the order of the ends, then the length.
Expected<Period, FunctionFailure> checkedPeriod(const QJsonObject &entry, const QString &startKey, const QString &endKey)
{
    const auto start = checkedDay(entry.value(startKey)), end = checkedDay(entry.value(endKey));
    if (!start || !end)
        return Unexpected(badDay());
    if (*start > *end)
        return Unexpected(refuse(u"INVALID_RANGE"_s, u"A range ends on or after the day it starts."_s));
    // daysTo counts the steps between the days, one less than the days covered: 1 to 31 January is
    // 30 steps and 31 days.
    if (start->daysTo(*end) + 1 > kMaxRangeDays)
        return Unexpected(refuse(u"RANGE_TOO_LONG"_s, u"A range spans at most 400 days."_s));
    return Period{*start, *end};
}

// An entry's own period and the one it is compared with.
Expected<std::pair<Period, Period>, FunctionFailure> checkedPeriods(const QJsonObject &entry)
{
    // When both periods are wrong, the refusal is about the entry's own one. The two need not be
    // equally long, and the comparison may overlap the current period.
    auto current = checkedPeriod(entry, u"startDate"_s, u"endDate"_s);
    if (!current)
        return Unexpected(current.error());
    auto comparison = checkedPeriod(entry, u"comparisonStartDate"_s, u"comparisonEndDate"_s);
    if (!comparison)
        return Unexpected(comparison.error());
    return std::pair{*current, *comparison};
}

std::optional<QString> checkedKey(const QJsonValue &value)
{
    // The length is counted in QString's UTF-16 units, so a character outside the basic plane
    // takes two of the 40.
    if (!value.isString() || value.toString().isEmpty() || value.toString().size() > kMaxKeyLength)
        return std::nullopt;
    return value.toString();
}

FunctionFailure badKey() { return refuse(u"INVALID_KEY"_s, u"A window or a range is named by a key of 1 to 40 characters."_s); }

// The list under `key`: objects, from 1 to `most` of them.
std::optional<QList<QJsonObject>> checkedEntries(const QJsonObject &args, const QString &key, int most)
{
    // toArray gives an empty list for a missing key or a value of another type, so those are
    // refused together with a list that is really empty.
    const QJsonArray list = args.value(key).toArray();
    if (list.isEmpty() || list.size() > most)
        return std::nullopt;
    QList<QJsonObject> out;
    for (const auto &value : list) {
        // One entry that is not an object refuses the whole list; no entry is dropped silently.
        if (!value.isObject())
            return std::nullopt;
        out.append(value.toObject());
    }
    return out;
}

// ---- the lines ----

enum class Kind { Expense, Refund, Income, Transfer };

// Text that is none of the three known kinds counts as a transfer and so moves neither income nor
// spending.
Kind kindOf(const QString &text)
{
    if (text == u"expense"_s)
        return Kind::Expense;
    if (text == u"refund"_s)
        return Kind::Refund;
    if (text == u"income"_s)
        return Kind::Income;
    return Kind::Transfer;
}

// The scans use this overload: it compares the row's bytes where they are, without building a
// QString per line. It must map texts to kinds just as the QString overload does.
Kind kindOf(QByteArrayView bytes)
{
    const std::string_view text(bytes.data(), std::size_t(bytes.size()));
    if (text == "expense")
        return Kind::Expense;
    if (text == "refund")
        return Kind::Refund;
    if (text == "income")
        return Kind::Income;
    return Kind::Transfer;
}

bool isSpending(Kind kind) { return kind == Kind::Expense || kind == Kind::Refund; }

// Money out is negative on the ledger; spending counts it positive, a refund takes it back.
qint64 spentCents(Kind kind, qint64 cents) { return isSpending(kind) ? -cents : 0; }
qint64 incomeCents(Kind kind, qint64 cents) { return kind == Kind::Income ? cents : 0; }

// A category line reduced to numbers, so that a ledger can be sorted and summed without touching
// text. The names behind `category` and `merchant` are looked up in the ledger when a reply is
// written.
struct Line {
    qint64 day = 0;   // Julian day
    qint64 month = 0; // year × 12 + month − 1
    Kind kind = Kind::Transfer;
    int category = 0, merchant = 0; // in `Ledger::categories` and `Ledger::merchants`
    qint64 cents = 0;
    qint64 count = 0;
};

// Sums in cents. Spending can be negative when refunds outweigh expenses.
struct Totals {
    qint64 income = 0, spend = 0, count = 0;
    void add(const Line &l)
    {
        income += incomeCents(l.kind, l.cents);
        spend += spentCents(l.kind, l.cents);
        // Transfers are left out of the count too, so the reply's transaction count covers the
        // lines that could move income or spending.
        if (l.kind != Kind::Transfer)
            count += l.count;
    }
};

// The caller's lines of some days, by day, with the category ids and merchants they name, and
// what each day comes to.
struct Ledger {
    // Sorted by day; `within` searches it by halves and would give wrong bounds on an unsorted
    // list.
    std::vector<Line> lines;
    QStringList categories, merchants;
    qint64 firstDay = 0; // the Julian day of `days.front()`
    // Holds an entry for each calendar day from the first period's start to the last one's end,
    // with zeros where a day has no lines or lies between periods. A period's totals are then a
    // sum over days instead of a walk through lines.
    std::vector<Totals> days;
};

// Numbers months so that neighbours differ by 1 across a year's end too: December 2023 is 24287
// and January 2024 is 24288.
qint64 monthIndex(const QDate &d) { return qint64(d.year()) * 12 + d.month() - 1; }

// Each text a scan meets, numbered once, looked up by the row's own bytes without a copy.
class Interner
{
public:
    // Returns the text's number, counted from 0 in the order texts are first met. That number is
    // also the text's position in `texts()`, so callers can index plain vectors with it.
    int operator()(QByteArrayView text)
    {
        const std::string_view key(text.data(), std::size_t(text.size()));
        // Rows of one day come by kind, category and merchant: most repeat the one before.
        if (m_lastIndex >= 0 && key == m_last)
            return m_lastIndex;
        // Finds by string_view without building a std::string. This needs both the transparent
        // hash and std::equal_to<>; a key is allocated only when the text is new.
        auto it = m_index.find(key);
        if (it == m_index.end()) {
            it = m_index.emplace(std::string(key), int(m_texts.size())).first;
            m_texts.append(QString::fromUtf8(text));
        }
        m_last = it->first; // the index's own key, which stays where it is
        return m_lastIndex = it->second;
    }
    const QStringList &texts() const { return m_texts; }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };
    std::unordered_map<std::string, int, Hash, std::equal_to<>> m_index;
    // A view into a key of m_index. std::unordered_map keeps its elements in place when it
    // rehashes, so the view holds while texts are added.
    std::string_view m_last;
    // Below zero until the first text is numbered. Without that test, a first text that is empty
    // would equal the still empty `m_last` and get -1 as its number.
    int m_lastIndex = -1;
    QStringList m_texts;
};

// The caller's lines of every day of `periods`, one pass through the day index over each stretch
// of days they cover together (overlapping and touching periods are read once).
Ledger linesOver(const CallContext &ctx, std::vector<Period> periods)
{
    // With periods ordered by start, a period can only join the latest stretch or begin a new one,
    // so one pass is enough to merge them.
    std::sort(periods.begin(), periods.end(), [](const Period &a, const Period &b) { return a.start < b.start; });
    std::vector<Period> stretches;
    for (const auto &p : periods) {
        // The added day joins periods that merely touch: 1 to 31 January and 1 to 29 February
        // become one stretch. Taking the later end below matters when a period lies wholly inside
        // the stretch, which must not shrink.
        if (!stretches.empty() && p.start <= stretches.back().end.addDays(1))
            stretches.back().end = std::max(stretches.back().end, p.end);
        else
            stretches.push_back(p);
    }
    Ledger out;
    // Both interners live across all stretches, so a category or merchant has the same number
    // throughout the ledger.
    Interner categories, merchants;
    std::string lastDay;
    qint64 lastJulian = 0, lastMonth = 0;
    out.lines.reserve(std::size_t(1) << 12);
    for (const auto &s : stretches)
        CategoryLines::each(ctx.db, ctx.inHousehold(kTransactions).days(dayKey(s.start), dayKey(s.end)), {},
                        [&](const CategoryLines::LineView &v) {
                            // Rows come a day at a time.
                            const std::string_view day(v.day.data(), std::size_t(v.day.size()));
                            // The day's text is converted only when it changes; the lines after it
                            // on the same day reuse the numbers.
                            if (day != lastDay) {
                                lastDay = day;
                                lastJulian = julianOf(v.day);
                                // A day that julianOf gives 0 for gets month 0 as well. Such a
                                // line sorts ahead of the real days and falls outside both `days`
                                // and the bounds of a period.
                                lastMonth = lastJulian ? monthIndex(QDate::fromJulianDay(lastJulian)) : 0;
                            }
                            out.lines.push_back({lastJulian, lastMonth, kindOf(v.kind), categories(v.category),
                                                 merchants(v.merchant), v.cents, v.count});
                        });
    out.categories = categories.texts();
    out.merchants = merchants.texts();
    // Stretches are read in rising order, so the lines are normally sorted already and the check
    // saves the sort. If one is needed, the stable sort keeps lines of the same day in the order
    // they were read.
    if (!std::is_sorted(out.lines.begin(), out.lines.end(), [](const Line &a, const Line &b) { return a.day < b.day; }))
        std::stable_sort(out.lines.begin(), out.lines.end(), [](const Line &a, const Line &b) { return a.day < b.day; });
    if (!stretches.empty()) {
        out.firstDay = stretches.front().start.toJulianDay();
        // The size covers the whole span, gaps included: periods in January 2023 and January 2024
        // give 396 entries, from 1 January 2023 to 31 January 2024.
        out.days.resize(std::size_t(stretches.back().end.toJulianDay() - out.firstDay + 1));
        for (const auto &l : out.lines)
            if (l.day >= out.firstDay && l.day - out.firstDay < qint64(out.days.size()))
                out.days[std::size_t(l.day - out.firstDay)].add(l);
    }
    return out;
}

// The lines of one period, from lines sorted by day.
std::pair<std::vector<Line>::const_iterator, std::vector<Line>::const_iterator> within(const std::vector<Line> &lines, const Period &p)
{
    // `low` is the first line on or after the start and `high` the first one after the end, so the
    // last day's lines are included. A period without lines gives two equal iterators.
    const auto low = std::lower_bound(lines.begin(), lines.end(), p.start.toJulianDay(), [](const Line &l, qint64 d) { return l.day < d; });
    const auto high = std::upper_bound(low, lines.end(), p.end.toJulianDay(), [](qint64 d, const Line &l) { return d < l.day; });
    return {low, high};
}

// Adds up the ledger's day entries, so the cost follows the period's days and not its lines.
Totals totalsOf(const Ledger &ledger, const Period &p)
{
    Totals t;
    // Both ends are clamped to the days the ledger holds. With an empty ledger `to` becomes -1,
    // the loop does not run and the totals stay zero.
    const qint64 from = std::max<qint64>(p.start.toJulianDay() - ledger.firstDay, 0);
    const qint64 to = std::min<qint64>(p.end.toJulianDay() - ledger.firstDay, qint64(ledger.days.size()) - 1);
    for (qint64 d = from; d <= to; ++d) {
        t.income += ledger.days[std::size_t(d)].income;
        t.spend += ledger.days[std::size_t(d)].spend;
        t.count += ledger.days[std::size_t(d)].count;
    }
    return t;
}

// ---- categories ----

class Categories
{
public:
    // Loads the household's categories once per call. The list keeps the order they arrive in,
    // which is the order of the budget rows; the hash serves lookups by id.
    explicit Categories(const CallContext &ctx)
    {
        for (const auto &c : ctx.householdDocs(u"categories"_s)) {
            m_byId.insert(c.value(u"_id"_s).toString(), c);
            m_order.append(c);
        }
    }
    const QList<QJsonObject> &inOrder() const { return m_order; }
    // The pointer leads into the hash, which does not change after construction, so it holds as
    // long as this object lives. It is null for an unknown id.
    const QJsonObject *find(const QString &id) const
    {
        const auto it = m_byId.constFind(id);
        return it == m_byId.constEnd() ? nullptr : &*it;
    }
    // An id the household has no category for counts as Expense, as does a category without a
    // type. Spending under such an id therefore still enters expenseSpend.
    QString type(const QString &id) const
    {
        const QJsonObject *c = find(id);
        return c ? c->value(u"type"_s).toString(u"Expense"_s) : u"Expense"_s;
    }
    bool isIncome(const QString &id) const { return type(id) == u"Income"_s; }
    bool isExpense(const QString &id) const { return type(id) == u"Expense"_s; }
    QString name(const QString &id) const
    {
        const QJsonObject *c = find(id);
        return c ? c->value(u"name"_s).toString() : u"Uncategorized"_s;
    }
    // The category's colour and icon under `colorKey` and `iconKey`, when it has them.
    void decorate(QJsonObject &row, const QString &id, const QString &colorKey, const QString &iconKey) const
    {
        const QJsonObject *c = find(id);
        if (!c)
            return;
        // A colour or icon that is not text leaves its key out of the row instead of sending null.
        if (c->value(u"color"_s).isString())
            row.insert(colorKey, c->value(u"color"_s));
        if (c->value(u"icon"_s).isString())
            row.insert(iconKey, c->value(u"icon"_s));
    }

private:
    QHash<QString, QJsonObject> m_byId;
    QList<QJsonObject> m_order;
};

// ---- the month's dashboard ----

struct CategoryMonth {
    qint64 spent = 0;   // net of refunds, on every account the caller sees
    qint64 own = 0;     // of it, on the caller's own private accounts
    qint64 through = 0; // of it, up to the day of the month asked for
    // What income lines brought in; it is never netted against `spent`.
    qint64 received = 0;
};

// One month as the dashboard's sections read it. Line amounts are in cents, while the two budget
// maps hold currency units as the budget documents do, so a comparison has to convert one side.
struct MonthFigures {
    std::map<QString, CategoryMonth> categories;
    // Summed over income lines whatever category they are under, so it does not depend on the
    // fold.
    qint64 income = 0;
    qint64 count = 0; // transactions of any kind
    std::map<QString, double> budgeted, personalBudgeted;
};

QJsonObject breakdownRow(const Categories &cats, const QString &id, const QString &scope, double budget, double actual)
{
    // Without a budget the percentage is 0, which also gives the status "under-budget". Against a
    // budget of 200, spending 159 is 79.5 % and under, 160 is 80 % and on track, 200 is still on
    // track, and 201 is over.
    const double percent = budget > 0 ? actual / budget * 100.0 : 0;
    QJsonObject row{{u"categoryId"_s, id},
                    {u"categoryName"_s, cats.name(id)},
                    {u"categoryType"_s, cats.type(id)},
                    {u"scope"_s, scope},
                    {u"budgeted"_s, budget},
                    {u"actual"_s, actual},
                    {u"difference"_s, roundCents(budget - actual)},
                    {u"percentUsed"_s, std::isfinite(percent) ? percent : 0.0},
                    {u"status"_s, percent > 100 ? u"over-budget"_s : percent >= 80 ? u"on-track"_s : u"under-budget"_s}};
    cats.decorate(row, id, u"categoryColor"_s, u"categoryIcon"_s);
    return row;
}

// The month's budget rows as the budgets page shows them: a joint row per expense category with
// a budget or spending, a personal row per personal budget (its spending, the caller's private
// accounts', is not counted a second time in the joint row), and a row per income category
// with a budget or income. Refunds count against their category's spending.
QJsonArray breakdownOf(const Categories &cats, const MonthFigures &m)
{
    QJsonArray out;
    const auto cents = [&](const QString &id) {
        // A category without lines gives zeros, so a row can still be made for its budget alone.
        const auto it = m.categories.find(id);
        return it == m.categories.end() ? CategoryMonth{} : it->second;
    };
    for (const auto &c : cats.inOrder()) {
        const QString id = c.value(u"_id"_s).toString();
        const CategoryMonth f = cents(id);
        const bool hasBudget = m.budgeted.count(id) > 0, hasPersonal = m.personalBudgeted.count(id) > 0;
        const double budget = hasBudget ? roundCents(m.budgeted.at(id)) : 0;
        if (cats.isIncome(id)) {
            // Income gets a joint row only, and a category with neither a budget nor income gets
            // none.
            if (hasBudget || f.received != 0)
                out.append(breakdownRow(cats, id, u"joint"_s, budget, money(f.received)));
            continue;
        }
        // A category typed neither Income nor Expense has no row in the breakdown.
        if (!cats.isExpense(id))
            continue;
        // With 300 spent, 80 of it on the caller's private accounts, a personal budget splits the
        // category into a personal row of 80 and a joint row of 220. Without one, the joint row
        // shows the full 300.
        const qint64 joint = hasPersonal ? f.spent - f.own : f.spent;
        if (hasBudget || joint != 0)
            out.append(breakdownRow(cats, id, u"joint"_s, budget, money(joint)));
        if (hasPersonal)
            out.append(breakdownRow(cats, id, u"personal"_s, roundCents(m.personalBudgeted.at(id)), money(f.own)));
    }
    // Money under no category the household has (it has no Uncategorized one to hold it) is still
    // the month's spending or income.
    for (const auto &[id, f] : m.categories)
        if (!cats.find(id)) {
            // Compared with zero and not tested for being positive, so a net refund shows as a
            // negative amount.
            if (f.spent != 0)
                out.append(breakdownRow(cats, id, u"joint"_s, 0, money(f.spent)));
            if (f.received != 0) {
                QJsonObject row = breakdownRow(cats, id, u"joint"_s, 0, money(f.received));
                // breakdownRow would label an unknown id Expense, the default type, so the type is
                // overwritten for money that came in.
                row.insert(u"categoryType"_s, u"Income"_s);
                out.append(row);
            }
        }
    return out;
}

// What the month's expense categories spent, net of refunds (whole, or up to the day asked for).
qint64 expenseSpend(const Categories &cats, const MonthFigures &m, bool throughDay = false)
{
    // Unknown ids take part through the default type. Categories typed Income, or anything else
    // but Expense, are left out.
    qint64 sum = 0;
    for (const auto &[id, f] : m.categories)
        if (cats.isExpense(id))
            sum += throughDay ? f.through : f.spent;
    return sum;
}

QString monthName(const QDate &first) { return wording::date(first, u"MMMM yyyy"_s); }

// Works in three steps: sum the lines into a table by month and category number, fold that table
// and add the budgets to get a MonthFigures per month, then build the reply's sections from those
// figures without reading the lines again.
FunctionResult getAnalyticsDashboard(CallContext &ctx, const QJsonObject &args)
{
    const auto month = checkedMonth(args.value(u"month"_s));
    if (!month)
        return Unexpected(refuse(u"INVALID_MONTH"_s, u"A month is written yyyy-MM, from 2000 to 2100."_s));
    // A missing count falls back to 10 months of history and 8 of trends, while a count that is
    // present but wrong refuses the call.
    const auto historyMonths = checkedWhole(args, u"historyMonths"_s, 1, kMaxMonthCount, 10);
    const auto trendMonths = checkedWhole(args, u"trendMonths"_s, 1, kMaxMonthCount, 8);
    if (!historyMonths || !trendMonths)
        return Unexpected(refuse(u"INVALID_MONTH_COUNT"_s, u"historyMonths and trendMonths are whole numbers from 1 to 24."_s));
    // 0 stands for "not asked". It is outside the accepted 1 to 31, so a caller who sends 0 is
    // refused and the two cases cannot be confused.
    const std::optional<int> asOfDay = checkedWhole(args, u"asOfDay"_s, 1, 31, 0);
    if (!asOfDay)
        return Unexpected(refuse(u"INVALID_DAY_OF_MONTH"_s, u"asOfDay is a whole day of the month, from 1 to 31."_s));

    // Every month any part of the reply needs, at least the one before for the changes.
    const int back = std::max({*historyMonths - 1, *trendMonths - 1, *asOfDay > 0 ? kBaselineMonths : 0, 1});
    // With the default counts `back` is 9, the larger of 9 and 7, so for June 2024 the reading
    // starts in September 2023. It is at least 1, which makes sure that the month before the
    // chosen one is read.
    const QDate first = month->addMonths(-back);
    const Categories cats(ctx);
    const AccountAccess access(ctx);
    // The caller's own private accounts: what a personal budget counts.
    std::vector<QString> ownPrivate;
    // Without an identity the id is empty and the guard below keeps all accounts off the list, so
    // no empty id is compared with an account's owner.
    const QString caller = ctx.identity ? ctx.identity->userId : QString();
    for (const auto &a : access.accounts())
        if (!caller.isEmpty() && access.ownerOf(a) == caller)
            ownPrivate.push_back(a.value(u"_id"_s).toString());

    // One pass through the lines of the months, line by line, summed here by month and category.
    const qint64 firstIndex = monthIndex(first);
    // Indexed by month, then by category number. An inner list grows when a higher number turns up
    // in its month, so the months' lists can differ in length.
    std::vector<std::vector<CategoryMonth>> byMonth(std::size_t(back + 1));
    std::vector<qint64> incomeOf(byMonth.size()), countOf(byMonth.size());
    // Shared by all months, so a category has one number across the whole table.
    Interner categoryIds;
    CategoryLines::each(ctx.db, ctx.inHousehold(kTransactions).days(dayKey(first), dayKey(monthEnd(*month))), ownPrivate,
                    [&](const CategoryLines::LineView &v) {
                        // The digits are read at fixed places of "yyyy-MM-dd", so a day of any
                        // other length is skipped before it can be indexed past its end.
                        if (v.day.size() != 10)
                            return;
                        const auto digits = [&](qsizetype at, qsizetype length) {
                            int n = 0;
                            for (qsizetype i = at; i < at + length; ++i)
                                n = n * 10 + (v.day[i] - '0');
                            return n;
                        };
                        // With a table that starts in September 2023 (24284), a line of 15 March
                        // 2024 comes to 24290 and lands in slot 6.
                        const qint64 m = qint64(digits(0, 4)) * 12 + digits(5, 2) - 1 - firstIndex;
                        if (m < 0 || m >= qint64(byMonth.size()))
                            return;
                        auto &row = byMonth[std::size_t(m)];
                        const int c = categoryIds(v.category);
                        // Must come before the reference to the entry is taken, because growing
                        // the list can move its entries.
                        if (row.size() <= std::size_t(c))
                            row.resize(std::size_t(c) + 1);
                        CategoryMonth &f = row[std::size_t(c)];
                        const Kind kind = kindOf(v.kind);
                        // Counts transfers as well, unlike Totals: this figure says whether the
                        // month had any activity at all.
                        countOf[std::size_t(m)] += v.count;
                        if (isSpending(kind)) {
                            const qint64 spent = spentCents(kind, v.cents);
                            f.spent += spent;
                            // Refunds carry their negative amount into `own` and `through` too, so
                            // both are net in the same way as `spent`.
                            f.own += v.marked ? spent : 0;
                            // In a month shorter than `asOfDay` all days pass the test: with 31,
                            // the whole of February counts.
                            f.through += *asOfDay > 0 && digits(8, 2) <= *asOfDay ? spent : 0;
                        } else if (kind == Kind::Income) {
                            f.received += v.cents;
                            incomeOf[std::size_t(m)] += v.cents;
                        }
                    });
    std::map<QString, MonthFigures> months;
    // Each line where the category fold counts it.
    const figures::CategoryFold fold(ctx);
    for (std::size_t m = 0; m < byMonth.size(); ++m) {
        // Creates the entry even for a month without lines, so the months that were read are all
        // present.
        MonthFigures &figures = months[monthKey(first.addMonths(int(m)))];
        figures.income = incomeOf[m];
        figures.count = countOf[m];
        for (std::size_t c = 0; c < byMonth[m].size(); ++c) {
            const QString &id = categoryIds.texts().at(qsizetype(c));
            const CategoryMonth &from = byMonth[m][c];
            // The three sums are tested apart because one can be zero when another is not: 50
            // spent on a private account and 50 refunded on a shared one give `spent` 0 but `own`
            // 50.
            if (from.spent != 0 || from.own != 0 || from.through != 0) {
                // The sums are added, not assigned, since several ids can fold into the same
                // category.
                CategoryMonth &into = figures.categories[fold.spending(id)];
                into.spent += from.spent;
                into.own += from.own;
                into.through += from.through;
            }
            if (from.received != 0)
                figures.categories[fold.income(id)].received += from.received;
        }
    }
    // Keys compare as text, and "2024-06-99" sorts after "2024-06" and after any day of June, so
    // the last month's budgets are inside the range.
    for (const auto &b : ctx.db.select(ctx.inHousehold(u"budgets"_s).days(monthKey(first), monthKey(*month) + u"-99"_s))) {
        if (!categories::isVisibleBudget(ctx, b) || !categories::isSaneAmount(b.value(u"amount"_s)))
            continue;
        // Several budgets of one month and category add up within their map, joint and personal
        // apart.
        MonthFigures &m = months[b.value(u"month"_s).toString()];
        (categories::isPersonal(b) ? m.personalBudgeted : m.budgeted)[b.value(u"categoryId"_s).toString()] += b.value(u"amount"_s).toDouble();
    }
    // Returns a reference, to the month's entry or to a shared empty one. Later code holds on to
    // such references, so `months` must not lose entries after this point.
    const auto figures = [&](const QDate &d) -> const MonthFigures & {
        static const MonthFigures none;
        const auto it = months.find(monthKey(d));
        return it == months.end() ? none : it->second;
    };

    QJsonArray history;
    qint64 cumulative = 0;
    // Runs from the oldest month to the chosen one, which the running sum depends on. Spending
    // 3200 against 3000 of income gives +200; 2900 against 3000 in the next month gives -100 and
    // brings the sum to 100.
    for (int k = *historyMonths - 1; k >= 0; --k) {
        const QDate d = month->addMonths(-k);
        const MonthFigures &m = figures(d);
        const qint64 expenses = expenseSpend(cats, m);
        cumulative += expenses - m.income;
        history.append(QJsonObject{{u"month"_s, monthKey(d)}, {u"monthName"_s, monthName(d)}, {u"income"_s, money(m.income)},
                                   {u"expenses"_s, money(expenses)}, {u"netSpending"_s, money(expenses - m.income)},
                                   {u"cumulativeNetSpending"_s, money(cumulative)}});
    }

    QJsonArray comparisons, adherence;
    // Oldest month first, and the two lists are filled together, so the same position in both is
    // the same month.
    for (int k = *trendMonths - 1; k >= 0; --k) {
        const QDate d = month->addMonths(-k);
        const MonthFigures &m = figures(d);
        double budgeted = 0;
        int onTrack = 0, counted = 0;
        for (const auto &c : cats.inOrder()) {
            const QString id = c.value(u"_id"_s).toString();
            if (!cats.isExpense(id))
                continue;
            // Joint and personal budgets are added here and measured against all of the category's
            // spending. The breakdown keeps the two scopes in separate rows.
            const double budget = (m.budgeted.count(id) ? m.budgeted.at(id) : 0) + (m.personalBudgeted.count(id) ? m.personalBudgeted.at(id) : 0);
            if (budget <= 0)
                continue;
            budgeted += budget;
            ++counted;
            const auto it = m.categories.find(id);
            // Spending exactly the budget still counts as on track. The comparison is made in
            // cents, so the budget is converted first.
            onTrack += (it == m.categories.end() ? 0 : it->second.spent) <= centsOf(budget) ? 1 : 0;
        }
        // The actual amount covers expense categories without a budget as well, so the difference
        // can be negative in a month where every budget was kept.
        const qint64 budgetCents = centsOf(budgeted), actual = expenseSpend(cats, m);
        comparisons.append(QJsonObject{{u"month"_s, monthKey(d)}, {u"monthName"_s, monthName(d)}, {u"totalBudgeted"_s, money(budgetCents)},
                                       {u"totalActual"_s, money(actual)}, {u"totalDifference"_s, money(budgetCents - actual)}});
        // Three categories on track out of four give 75 %. A month without budgets gives 0 instead
        // of dividing by zero.
        adherence.append(QJsonObject{{u"month"_s, monthKey(d)}, {u"monthName"_s, monthName(d)}, {u"onTrackCount"_s, double(onTrack)},
                                     {u"totalCount"_s, double(counted)},
                                     {u"adherencePercent"_s, counted > 0 ? onTrack * 100.0 / counted : 0.0}});
    }

    // Each expense category's change against the month before, the largest moves first.
    struct Change {
        QString id;
        qint64 now = 0, before = 0;
    };
    std::vector<Change> changes;
    // Both refer into `months`. The month before is covered by the scan even when one month of
    // history and of trends was asked for.
    const MonthFigures &current = figures(*month), &previous = figures(month->addMonths(-1));
    for (const auto &c : cats.inOrder()) {
        const QString id = c.value(u"_id"_s).toString();
        if (!cats.isExpense(id))
            continue;
        const auto spentIn = [&](const MonthFigures &m) {
            const auto it = m.categories.find(id);
            return it == m.categories.end() ? qint64(0) : it->second.spent;
        };
        const Change change{id, spentIn(current), spentIn(previous)};
        // Tests both months, so a category that stopped being spent in still shows its fall, while
        // one without spending in either is left out.
        if (change.now != 0 || change.before != 0)
            changes.push_back(change);
    }
    // Ranked by the size of the move in money, not in percent, so a large fall ranks level with an
    // equally large rise. Ties keep the categories' order.
    std::stable_sort(changes.begin(), changes.end(),
                     [](const Change &a, const Change &b) { return std::abs(a.now - a.before) > std::abs(b.now - b.before); });
    QJsonArray categoryTrends;
    for (const auto &c : changes) {
        // The test for "new" has to come first, since such a row would also pass as "up". It
        // includes a month before whose refunds outweighed its spending, where `before` is
        // negative.
        const QString trend = c.before <= 0 && c.now > 0 ? u"new"_s : c.now > c.before ? u"up"_s : c.now < c.before ? u"down"_s : u"stable"_s;
        categoryTrends.append(QJsonObject{{u"categoryId"_s, c.id}, {u"categoryName"_s, cats.name(c.id)}, {u"trend"_s, trend},
                                          {u"percentChange"_s, percentChange(c.now, c.before)}, {u"currentMonth"_s, money(c.now)},
                                          {u"previousMonth"_s, money(c.before)}});
    }

    // The months the household has activity in, as far as a month can be asked for.
    QJsonArray available;
    // The list comes from the first and the last day alone, so months without lines between them
    // are in it: activity in January and April gives four months. When either end yields no month
    // the list stays empty.
    const auto [firstDay, lastDay] = CategoryLines::daySpan(ctx.db, ctx.inHousehold(kTransactions));
    const auto firstMonth = categories::monthOf(firstDay.left(7)), lastMonth = categories::monthOf(lastDay.left(7));
    if (firstMonth && lastMonth)
        for (QDate d = std::max(*firstMonth, QDate(kFirstYear, 1, 1)); d <= std::min(*lastMonth, QDate(kLastYear, 12, 1)); d = d.addMonths(1))
            available.append(monthKey(d));

    QJsonObject reply{{u"selectedMonth"_s, monthKey(*month)},
                      {u"previousMonth"_s, monthKey(month->addMonths(-1))},
                      {u"hasActivity"_s, current.count > 0},
                      {u"availableMonths"_s, available},
                      {u"history"_s, history},
                      {u"breakdown"_s, breakdownOf(cats, current)},
                      {u"trend"_s, QJsonObject{{u"monthlyComparison"_s, comparisons}, {u"categoryTrends"_s, categoryTrends},
                                               {u"adherenceRate"_s, adherence}}}};
    // The key is absent from the reply, not empty, when no day was asked for.
    if (*asOfDay > 0) {
        // The earlier months with activity, up to the same day of the month and whole.
        QJsonArray baseline;
        for (int k = kBaselineMonths; k >= 1; --k) {
            const QDate d = month->addMonths(-k);
            const MonthFigures &m = figures(d);
            // A month without any lines would otherwise stand in the baseline as one in which
            // nothing was spent.
            if (m.count == 0)
                continue;
            baseline.append(QJsonObject{{u"month"_s, monthKey(d)}, {u"spentThroughDay"_s, money(expenseSpend(cats, m, true))},
                                        {u"spentFullMonth"_s, money(expenseSpend(cats, m))}});
        }
        reply.insert(u"paceBaseline"_s, baseline);
    }
    return QJsonValue(reply);
}

// ---- buckets ----

enum class Bucket { Day, Week, Month };

std::optional<Bucket> bucketOf(const QJsonValue &value)
{
    // The comparison is with the exact JSON text, so another letter case, another type or a
    // missing value gives nullopt.
    if (value == QJsonValue(u"day"_s))
        return Bucket::Day;
    if (value == QJsonValue(u"week"_s))
        return Bucket::Week;
    if (value == QJsonValue(u"month"_s))
        return Bucket::Month;
    return std::nullopt;
}

// The `i`th bucket's first day from `start` (past the period's end too, for positions the other
// period fills).
QDate bucketStart(const QDate &start, Bucket size, qint64 i)
{
    switch (size) {
    case Bucket::Day: return start.addDays(i);
    case Bucket::Week: return start.addDays(7 * i);
    // Only the first month bucket keeps the period's own start; later ones begin on the 1st. From
    // 15 January the buckets start on 15 January, 1 February and 1 March.
    case Bucket::Month: return i == 0 ? start : QDate(start.year(), start.month(), 1).addMonths(int(i));
    }
    return start;
}

// The counterpart of bucketStart, for a day that is not before `start`. From 15 January, the 21st
// is 6 days on and in week 0, the 22nd is 7 days on and in week 1. `month` is a monthIndex and is
// used for month buckets only.
qint64 bucketIndex(const QDate &start, Bucket size, qint64 day, qint64 month)
{
    switch (size) {
    case Bucket::Day: return day - start.toJulianDay();
    case Bucket::Week: return (day - start.toJulianDay()) / 7;
    case Bucket::Month: return month - monthIndex(start);
    }
    return 0;
}

// The last day's index plus one, so a last bucket that is cut short counts as well: 1 to 31
// January has five weeks, the fifth from the 29th to the 31st.
qint64 bucketCount(const Period &p, Bucket size) { return bucketIndex(p.start, size, p.end.toJulianDay(), monthIndex(p.end)) + 1; }

QDate bucketEnd(const Period &p, Bucket size, qint64 i)
{
    // A bucket ends the day before the next one starts, or at the period's end if that comes
    // sooner. This leaves no gap and no overlap between buckets.
    const QDate next = bucketStart(p.start, size, i + 1);
    return std::min(p.end, next.addDays(-1));
}

// ---- trend comparisons ----

struct Window {
    QString key;
    // Kept as received so that the reply can repeat it without mapping the enum back to text.
    QString bucketText;
    Bucket bucket = Bucket::Day;
    Period current, comparison;
    QDate chartEnd; // the comparison's buckets run to here
};

// The first entry that fails a check refuses the whole request, so a result holds all the windows
// asked for, in their order.
Expected<std::vector<Window>, FunctionFailure> checkedWindows(const QJsonObject &args)
{
    const auto entries = checkedEntries(args, u"windows"_s, kMaxWindows);
    if (!entries)
        return Unexpected(refuse(u"INVALID_WINDOWS"_s, u"Ask for 1 to 10 windows."_s));
    std::vector<Window> out;
    for (const auto &e : *entries) {
        Window w;
        const auto key = checkedKey(e.value(u"key"_s));
        if (!key)
            return Unexpected(badKey());
        w.key = *key;
        const auto bucket = bucketOf(e.value(u"bucketSize"_s));
        if (!bucket)
            return Unexpected(refuse(u"INVALID_BUCKET"_s, u"bucketSize is day, week or month."_s));
        w.bucket = *bucket;
        w.bucketText = e.value(u"bucketSize"_s).toString();
        const auto periods = checkedPeriods(e);
        if (!periods)
            return Unexpected(periods.error());
        w.current = periods->first;
        w.comparison = periods->second;
        // Replaced below when the entry names its own chart end. That end affects the drawn points
        // only; the comparison's totals still run over the comparison period.
        w.chartEnd = w.comparison.end;
        if (e.contains(u"comparisonChartEndDate"_s)) {
            // Pairs the chart's end with the comparison's start in a small object, so that
            // checkedPeriod applies the same rules to it: readable days, no end before the start,
            // at most 400 days.
            QJsonObject chart{{u"start"_s, dayKey(w.comparison.start)}, {u"end"_s, e.value(u"comparisonChartEndDate"_s)}};
            const auto drawn = checkedPeriod(chart, u"start"_s, u"end"_s);
            if (!drawn)
                return Unexpected(drawn.error());
            w.chartEnd = drawn->end;
        }
        out.push_back(std::move(w));
    }
    return out;
}

// ---- the reply written as text ----

// A bucket's label is its key, "yyyy-MM" for a month and "yyyy-MM-dd" for a day or week: the
// app names it in the reader's language.
std::string labelText(const QDate &d, Bucket size)
{
    std::string text = dayKey(d).toStdString();
    // Cuts "2024-01-15" to "2024-01", so a first month bucket that starts in mid-month has the
    // same kind of label as the others.
    if (size == Bucket::Month)
        text.resize(7);
    return text;
}

void writeTotals(std::string &out, const Totals &t)
{
    JsonObjectText o(out);
    o.money("income", t.income).money("spend", t.spend).money("netIncome", t.income - t.spend).number("transactionCount", double(t.count));
}

// The window's buckets of both periods side by side by position; a bucket that starts after
// today has no amounts, and the comparison's run to its chart end.
void writePoints(std::string &out, const Window &w, const Ledger &ledger, const QDate &today)
{
    // The comparison as drawn, from its own start to the chart's end, which can be earlier or
    // later than the comparison's end.
    const Period drawn{w.comparison.start, std::max(w.chartEnd, w.comparison.start)};
    const qint64 nCurrent = bucketCount(w.current, w.bucket), nComparison = bucketCount(drawn, w.bucket);
    out += '[';
    // The longer side sets the number of points. By day, February 2024 against January gives 31
    // points; the last two have comparison amounts only, and their labels run on to 1 and 2 March.
    for (qint64 i = 0; i < std::max(nCurrent, nComparison); ++i) {
        if (i > 0)
            out += ',';
        JsonObjectText point(out);
        const QDate start = bucketStart(w.current.start, w.bucket, i);
        point.ascii("label", labelText(start, w.bucket));
        if (i < nCurrent) {
            point.ascii("startDate", dayKey(start).toStdString());
            // Leaves the amounts out instead of writing zeros, so a day to come differs from a day
            // without spending. A bucket that has begun keeps its amounts even when it ends after
            // today.
            if (start <= today) {
                const Totals t = totalsOf(ledger, {start, bucketEnd(w.current, w.bucket, i)});
                point.money("income", t.income).money("spend", t.spend);
            }
        }
        if (i < nComparison) {
            const QDate other = bucketStart(drawn.start, w.bucket, i);
            point.ascii("comparisonLabel", labelText(other, w.bucket)).ascii("comparisonStartDate", dayKey(other).toStdString());
            if (other <= today) {
                const Totals t = totalsOf(ledger, {other, bucketEnd(drawn, w.bucket, i)});
                point.money("comparisonIncome", t.income).money("comparisonSpend", t.spend);
            }
        }
    }
    out += ']';
}

// Where each of the ledger's categories counts its spending and its income, as the category fold
// says, numbered: `spending[i]` and `income[i]` are slots of `slots`, each a category and whether
// it counts income.
struct FoldedCategories {
    std::vector<std::pair<QString, bool>> slots;
    std::vector<std::size_t> spending, income;

    FoldedCategories(const QStringList &categories, const figures::CategoryFold &fold)
    {
        // Finds the slot given to a category and direction. The direction is part of the key, so a
        // category that receives both spending and income gets two slots.
        std::map<std::pair<QString, bool>, std::size_t> at;
        const auto slotOf = [&](const QString &category, bool isIncome) {
            // slots.size() is the next free number, and try_emplace uses it only when the pair is
            // new; an existing pair keeps its slot.
            const auto [it, added] = at.try_emplace({category, isIncome}, slots.size());
            if (added)
                slots.emplace_back(category, isIncome);
            return it->second;
        };
        // Both lists get one entry per ledger category, in ledger order, so a line's category
        // number indexes them directly.
        for (const QString &c : categories) {
            spending.push_back(slotOf(fold.spending(c), false));
            income.push_back(slotOf(fold.income(c), true));
        }
    }
};

// Writes one window as a JSON object appended to `out`. The ledger may hold days of other windows
// too, so lines and totals are picked by this window's periods.
void writeWindow(std::string &out, const Window &w, const Ledger &ledger, const Categories &cats, const figures::CategoryFold &fold,
                 const QDate &today)
{
    const std::vector<Line> &lines = ledger.lines;
    // Per category: what an expense category spent, what an income category brought in.
    struct Pair {
        // The counts are filled for merchants only; category rows leave them at zero.
        qint64 current = 0, comparison = 0, currentCount = 0, comparisonCount = 0;
    };
    const FoldedCategories folded(ledger.categories, fold);
    std::vector<Pair> byCategory(folded.slots.size()), byMerchant(std::size_t(ledger.merchants.size()));
    // Runs once per period, so when the two overlap a shared line counts on both sides.
    const auto gather = [&](const Period &p, bool isCurrent) {
        const auto [low, high] = within(lines, p);
        for (auto it = low; it != high; ++it) {
            if (isSpending(it->kind)) {
                Pair &c = byCategory[folded.spending[std::size_t(it->category)]];
                (isCurrent ? c.current : c.comparison) += spentCents(it->kind, it->cents);
                // Merchants collect spending lines only. A refund lowers the merchant's amount but
                // still adds to its count.
                Pair &m = byMerchant[std::size_t(it->merchant)];
                (isCurrent ? m.current : m.comparison) += spentCents(it->kind, it->cents);
                (isCurrent ? m.currentCount : m.comparisonCount) += it->count;
            } else if (it->kind == Kind::Income) {
                Pair &c = byCategory[folded.income[std::size_t(it->category)]];
                (isCurrent ? c.current : c.comparison) += it->cents;
            }
        }
    };
    gather(w.current, true);
    gather(w.comparison, false);
    // The largest in either period first.
    const auto largestFirst = [](auto &rows) {
        std::stable_sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) {
            // A category with 0 now and 500 before ranks above one with 300 in both, so something
            // that dropped out is not pushed to the end.
            return std::max(a.second.current, a.second.comparison) > std::max(b.second.current, b.second.comparison);
        });
    };
    const auto ranked = [&](const std::vector<Pair> &pairs, const QStringList &names) {
        std::vector<std::pair<QString, Pair>> rows;
        // Entries without a name are dropped. A merchant whose refunds cancel its purchases stays,
        // since its counts are not zero.
        for (std::size_t i = 0; i < pairs.size(); ++i)
            if (!names.at(qsizetype(i)).isEmpty() && (pairs[i].current != 0 || pairs[i].comparison != 0 || pairs[i].currentCount != 0
                                                      || pairs[i].comparisonCount != 0))
                rows.emplace_back(names.at(qsizetype(i)), pairs[i]);
        largestFirst(rows);
        return rows;
    };

    JsonObjectText window(out);
    window.text("key", w.key).text("bucketSize", w.bucketText);
    {
        // Has a scope of its own so that the range object is finished before the window's next
        // field is written.
        JsonObjectText range(window.field("range"));
        range.ascii("startDate", dayKey(w.current.start).toStdString()).ascii("endDate", dayKey(w.current.end).toStdString());
        range.ascii("comparisonStartDate", dayKey(w.comparison.start).toStdString()).ascii("comparisonEndDate", dayKey(w.comparison.end).toStdString());
    }
    writeTotals(window.field("current"), totalsOf(ledger, w.current));
    writeTotals(window.field("comparison"), totalsOf(ledger, w.comparison));
    writePoints(window.field("points"), w, ledger, today);
    std::vector<std::pair<std::size_t, Pair>> categoryRows;
    // Keeps the slot number beside the sums, because the sort loses the position that tells which
    // category and direction a row stands for.
    for (std::size_t i = 0; i < byCategory.size(); ++i)
        if (byCategory[i].current != 0 || byCategory[i].comparison != 0)
            categoryRows.emplace_back(i, byCategory[i]);
    largestFirst(categoryRows);
    std::string &categories = window.field("categories");
    categories += '[';
    bool first = true;
    for (const auto &[slot, p] : categoryRows) {
        const auto &[id, isIncome] = folded.slots[slot];
        // `exchange` returns the old value and clears the flag, so a comma goes before each row
        // except the first.
        if (!std::exchange(first, false))
            categories += ',';
        JsonObjectText row(categories);
        row.text("categoryId", id).text("categoryName", cats.name(id)).text("type", isIncome ? u"Income"_s : cats.type(id));
        row.money("current", p.current).money("comparison", p.comparison);
        if (const QJsonObject *c = cats.find(id)) {
            if (c->value(u"color"_s).isString())
                row.text("categoryColor", c->value(u"color"_s).toString());
            if (c->value(u"icon"_s).isString())
                row.text("categoryIcon", c->value(u"icon"_s).toString());
        }
    }
    categories += ']';
    // A bounded list of merchants.
    std::string &merchants = window.field("merchants");
    merchants += '[';
    int listed = 0;
    for (const auto &[name, p] : ranked(byMerchant, ledger.merchants)) {
        // The rows are already ranked, so stopping here leaves out the merchants with the smallest
        // amounts.
        if (listed == kMerchantLimit)
            break;
        if (listed++ > 0)
            merchants += ',';
        JsonObjectText row(merchants);
        row.text("name", name).money("current", p.current).money("comparison", p.comparison);
        row.number("currentCount", double(p.currentCount)).number("comparisonCount", double(p.comparisonCount));
    }
    merchants += ']';
}

// QDateTime turns the call's clock into local time, so the day changes at local midnight and not
// at midnight UTC.
QDate todayOf(const CallContext &ctx) { return QDateTime::fromMSecsSinceEpoch(ctx.now()).date(); }

// Reads the days of all windows once and writes the windows from that single ledger, in the order
// they were asked for.
TextResult getTrendComparisons(CallContext &ctx, const QJsonObject &args)
{
    const auto windows = checkedWindows(args);
    if (!windows)
        return Unexpected(windows.error());
    std::vector<Period> periods;
    for (const auto &w : *windows) {
        periods.push_back(w.current);
        // Reaches to the later of the two ends, because the totals need the comparison's end and
        // the points need the chart's. A shorter read would show the missing days as zeros.
        periods.push_back({w.comparison.start, std::max(w.comparison.end, w.chartEnd)});
    }
    const Ledger ledger = linesOver(ctx, periods);
    const Categories cats(ctx);
    const figures::CategoryFold fold(ctx);
    const QDate today = todayOf(ctx);
    std::string out;
    {
        // The scope ends the reply object before `out` is returned; returning from inside it could
        // hand back text that is not closed yet.
        JsonObjectText reply(out);
        std::string &list = reply.field("windows");
        list += '[';
        for (std::size_t i = 0; i < windows->size(); ++i) {
            if (i > 0)
                list += ',';
            writeWindow(list, (*windows)[i], ledger, cats, fold, today);
        }
        list += ']';
    }
    return out;
}

// ---- cash-flow dashboards ----

struct Range {
    // Repeated in the reply as it came; it has no influence on the figures.
    QString preset;
    Period current, comparison;
};

// The days come from the entry itself and are not worked out from the preset's name, which is
// checked for its length alone.
Expected<std::vector<Range>, FunctionFailure> checkedRanges(const QJsonObject &args)
{
    const auto entries = checkedEntries(args, u"ranges"_s, kMaxRanges);
    if (!entries)
        return Unexpected(refuse(u"INVALID_RANGES"_s, u"Ask for 1 to 5 ranges."_s));
    std::vector<Range> out;
    for (const auto &e : *entries) {
        const auto preset = checkedKey(e.value(u"preset"_s));
        if (!preset)
            return Unexpected(badKey());
        const auto periods = checkedPeriods(e);
        if (!periods)
            return Unexpected(periods.error());
        out.push_back({*preset, periods->first, periods->second});
    }
    return out;
}

// The eight categories spent most in, then one slice for the rest (when they spent anything).
QJsonArray slicesOf(const std::map<QString, qint64> &spent, const Categories &cats)
{
    // Categories whose refunds match or outweigh their spending are dropped, so the slices can add
    // up to more than the period's net spending: 100 in one and -20 in another give a slice of 100
    // against a total of 80.
    std::vector<std::pair<QString, qint64>> rows;
    for (const auto &[id, cents] : spent)
        if (cents > 0)
            rows.emplace_back(id, cents);
    std::stable_sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) { return a.second > b.second; });
    QJsonArray out;
    qint64 rest = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // From the ninth row on amounts go into the rest, so a reply has at most nine slices.
        if (i >= std::size_t(kTopSlices)) {
            rest += rows[i].second;
            continue;
        }
        QJsonObject slice{{u"categoryName"_s, cats.name(rows[i].first)}, {u"amount"_s, money(rows[i].second)}, {u"isOther"_s, false}};
        // Spending without a category id gets a slice that leaves the id's key out.
        if (!rows[i].first.isEmpty())
            slice.insert(u"categoryId"_s, rows[i].first);
        cats.decorate(slice, rows[i].first, u"categoryColor"_s, u"categoryIcon"_s);
        out.append(slice);
    }
    if (rest > 0)
        out.append(QJsonObject{{u"categoryName"_s, u"Other"_s}, {u"amount"_s, money(rest)}, {u"isOther"_s, true}});
    return out;
}

// The period's spending by the category the fold counts it under.
std::map<QString, qint64> spentByCategory(const Ledger &ledger, const Period &p, const figures::CategoryFold &fold)
{
    // Summed by category number first, so the fold is asked once per category with spending
    // instead of once per line.
    std::vector<qint64> spent(std::size_t(ledger.categories.size()));
    const auto [low, high] = within(ledger.lines, p);
    for (auto it = low; it != high; ++it)
        spent[std::size_t(it->category)] += spentCents(it->kind, it->cents);
    std::map<QString, qint64> out;
    for (std::size_t i = 0; i < spent.size(); ++i)
        if (spent[i] != 0)
            out[fold.spending(ledger.categories.at(qsizetype(i)))] += spent[i];
    return out;
}

QJsonObject cashFlowTotals(const Totals &t)
{
    return {{u"income"_s, money(t.income)}, {u"spend"_s, money(t.spend)}, {u"netIncome"_s, money(t.income - t.spend)},
            {u"transactionCount"_s, double(t.count)}};
}

// The comparison period feeds the totals and the deltas; buckets and categories are made for the
// current period alone.
QJsonObject dashboardJson(const Range &r, const Ledger &ledger, const Categories &cats, const figures::CategoryFold &fold)
{
    const Totals now = totalsOf(ledger, r.current), before = totalsOf(ledger, r.comparison);
    // A range of 100 days is cut into 15 weeks, the last one 2 days long, and one of 101 days into
    // calendar months.
    const Bucket size = r.current.start.daysTo(r.current.end) + 1 <= kWeekBucketDays ? Bucket::Week : Bucket::Month;
    QJsonArray buckets;
    for (qint64 i = 0; i < bucketCount(r.current, size); ++i) {
        // The buckets divide the range without overlap, so their totals add up to the summary.
        const Period b{bucketStart(r.current.start, size, i), bucketEnd(r.current, size, i)};
        const Totals t = totalsOf(ledger, b);
        buckets.append(QJsonObject{{u"key"_s, dayKey(b.start)}, {u"label"_s, QString::fromLatin1(labelText(b.start, size))}, {u"startDate"_s, dayKey(b.start)},
                                   {u"endDate"_s, dayKey(b.end)}, {u"income"_s, money(t.income)}, {u"spend"_s, money(t.spend)},
                                   {u"netIncome"_s, money(t.income - t.spend)},
                                   {u"categoryBreakdown"_s, slicesOf(spentByCategory(ledger, b, fold), cats)}});
    }
    // Net income can be negative, and the percentage still follows the direction of the move: from
    // -200 to 100 is a rise of 300 on a base of 200, so +150 %.
    const qint64 netNow = now.income - now.spend, netBefore = before.income - before.spend;
    return {{u"preset"_s, r.preset},
            {u"range"_s, QJsonObject{{u"startDate"_s, dayKey(r.current.start)}, {u"endDate"_s, dayKey(r.current.end)},
                                     {u"comparisonStartDate"_s, dayKey(r.comparison.start)},
                                     {u"comparisonEndDate"_s, dayKey(r.comparison.end)},
                                     {u"bucketSize"_s, size == Bucket::Week ? u"week"_s : u"month"_s}}},
            {u"summary"_s, cashFlowTotals(now)},
            {u"comparison"_s, cashFlowTotals(before)},
            {u"deltas"_s, QJsonObject{{u"income"_s, money(now.income - before.income)}, {u"spend"_s, money(now.spend - before.spend)},
                                      {u"netIncome"_s, money(netNow - netBefore)},
                                      {u"incomePercent"_s, deltaPercent(now.income, before.income)},
                                      {u"spendPercent"_s, deltaPercent(now.spend, before.spend)},
                                      {u"netIncomePercent"_s, deltaPercent(netNow, netBefore)}}},
            {u"spendCategories"_s, slicesOf(spentByCategory(ledger, r.current, fold), cats)},
            {u"buckets"_s, buckets}};
}

// Reads the days of all ranges and their comparisons in one go, so ranges that overlap, such as a
// month and the year around it, share the lines they have in common.
FunctionResult getCashFlowDashboards(CallContext &ctx, const QJsonObject &args)
{
    const auto ranges = checkedRanges(args);
    if (!ranges)
        return Unexpected(ranges.error());
    std::vector<Period> periods;
    for (const auto &r : *ranges) {
        periods.push_back(r.current);
        periods.push_back(r.comparison);
    }
    const Ledger ledger = linesOver(ctx, periods);
    const Categories cats(ctx);
    const figures::CategoryFold fold(ctx);
    QJsonArray out;
    for (const auto &r : *ranges)
        out.append(dashboardJson(r, ledger, cats, fold));
    return QJsonValue(QJsonObject{{u"dashboards"_s, out}});
}

} // namespace insights

} // namespace

// For callers that have the kind as text. An income or transfer line gives 0, as does an unknown
// kind, and a refund gives a negative amount.
qint64 spentCents(const QString &kind, qint64 cents) { return insights::spentCents(insights::kindOf(kind), cents); }

void registerInsightsFunctions(FunctionTable &t)
{
    using namespace insights;
    t.add(u"analytics:getAnalyticsDashboard"_s,
          query({{u"month"_s, ArgKind::String},
                 {u"historyMonths"_s, ArgKind::Number, true},
                 {u"trendMonths"_s, ArgKind::Number, true},
                 {u"asOfDay"_s, ArgKind::Number, true}},
                getAnalyticsDashboard));
    // The four days that both a window and a range must carry. The names have to match those
    // checkedPeriods reads.
    const std::vector<ArgSpec> periods{{u"startDate"_s, ArgKind::String},
                                       {u"endDate"_s, ArgKind::String},
                                       {u"comparisonStartDate"_s, ArgKind::String},
                                       {u"comparisonEndDate"_s, ArgKind::String}};
    // The chart's end is the one optional argument here, matching checkedWindows, which falls back
    // to the comparison's end.
    std::vector<ArgSpec> window{{u"key"_s, ArgKind::String}, {u"bucketSize"_s, ArgKind::String},
                                {u"comparisonChartEndDate"_s, ArgKind::String, true}};
    window.insert(window.end(), periods.begin(), periods.end());
    std::vector<ArgSpec> range{{u"preset"_s, ArgKind::String}};
    range.insert(range.end(), periods.begin(), periods.end());
    // Registered as a text query because its handler returns JSON it has already written, while
    // the other two return a JSON value.
    t.add(u"trends:getTrendComparisons"_s,
          textQuery({ArgSpec{u"windows"_s, ArgKind::Array}.of(objectShape(std::move(window)))}, getTrendComparisons));
    t.add(u"analytics:getCashFlowDashboards"_s,
          query({ArgSpec{u"ranges"_s, ArgKind::Array}.of(objectShape(std::move(range)))}, getCashFlowDashboards));
}

} // namespace fenlark::localbackend
