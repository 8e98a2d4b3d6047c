#include "localbackend/functions/insights/CashFlowIntelFunctions.h"

#include "localbackend/store/DayNumber.h"
#include "localbackend/store/Money.h"
#include "localbackend/store/TableNames.h"
#include "localbackend/functions/AccountAccess.h"
#include "localbackend/functions/accounts/AccountFunctions.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/functions/recurring/RecurringFunctions.h"
#include "localbackend/store/DocumentSums.h"
#include "localbackend/store/projections/CategoryLines.h"

#include <QDateTime>
#include <QJsonArray>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <map>
#include <string_view>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace {

namespace intel {

// Money kept in this many months before the current one.
constexpr int kKeptMonths = 6;
// The usual day's spending is taken over this many whole months before the current one.
constexpr int kUsualMonths = 3;

double money(qint64 cents) { return double(cents) / 100.0; }


// What a category line spends (money out is negative on the ledger; a refund takes it back) and
// what it brings in; transfers count for neither.
struct Money {
    qint64 in = 0, out = 0;
};
Money moneyOf(std::string_view kind, qint64 cents)
{
    if (kind == "expense" || kind == "refund")
        return {0, -cents};
    if (kind == "income")
        return {cents, 0};
    return {};
}

// Each series' rows of some days, as spending per day: what the usual day leaves out.
struct RecurringSpend {
    std::map<qint64, qint64> byDay; // Julian day → cents
};

RecurringSpend recurringSpendOf(const CallContext &ctx, const std::vector<recurring::SeriesState> &states, const QDate &from,
                                const QDate &to)
{
    RecurringSpend out;
    const QString low = dayKey(from), high = dayKey(to);
    for (const auto &s : states) {
        if (s.rows.count == 0 || s.rows.lastDay < low)
            continue;
        const QString id = s.doc.value(u"_id"_s).toString();
        for (const auto &t : ctx.db.select(ctx.inHousehold(kTransactions).where(DocumentKey::Parent, id).days(low, high))) {
            const DocumentKeys keys = DocumentKeys::of(kTransactions, t);
            const qint64 day = julianOf(keys.day.toLatin1());
            for (const auto &line : keys.lines)
                out.byDay[day] += moneyOf(line.kind.toStdString(), line.cents).out;
        }
    }
    return out;
}

qint64 medianOf(std::vector<qint64> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

struct Occurrence {
    QDate day;
    QString name;
    qint64 cents = 0;
    bool inflow = false;
    bool overdue = false;
};

// The active series' occurrences still to come this month (after `today`) and the ones that
// are due and have not come: those whose day has passed are overdue, one due today is still
// expected. In day order.
std::vector<Occurrence> occurrencesOf(const std::vector<recurring::SeriesState> &states, const QDate &today, const QDate &monthEnd)
{
    std::vector<Occurrence> out;
    for (const auto &s : states) {
        if (!recurring::isForecast(s) || !s.timing.due.isValid())
            continue;
        const qint64 cents = centsOf(recurring::expectedAmountOf(s));
        const bool inflow = s.doc.value(u"direction"_s).toString(u"outflow"_s) == u"inflow"_s;
        const QString name = s.doc.value(u"name"_s).toString();
        if (s.timing.due <= today)
            out.push_back({s.timing.due, name, cents, inflow, s.timing.due < today});
        for (const QDate &d : recurring::expectedDates(s.schedule, std::max(today.addDays(1), s.timing.due), monthEnd))
            out.push_back({d, name, cents, inflow, false});
    }
    std::stable_sort(out.begin(), out.end(), [](const Occurrence &a, const Occurrence &b) { return a.day < b.day; });
    return out;
}

// The current month on the household's today: the checking balance of the caller's visible
// checking accounts, what came in, went out and was kept so far, what the active series still
// bring and take this month, what that leaves safe to spend, and the balance day by day (booked
// to today, projected after it with the usual day's spending besides the series). Other members'
// private accounts are out of every figure.
QJsonObject intelOf(const CallContext &ctx)
{
    const QDate today = recurring::householdToday(ctx);
    const QDate first(today.year(), today.month(), 1);
    const QDate last = first.addDays(first.daysInMonth() - 1);
    const QDate keptFrom = first.addMonths(-kKeptMonths), usualFrom = first.addMonths(-kUsualMonths), usualTo = first.addDays(-1);

    // The checking balance today and how each day of the month moved it.
    QList<QJsonObject> checking;
    for (const auto &a : AccountAccess(ctx).accounts())
        if (a.value(u"type"_s).toString() == u"Checking"_s && a.value(u"isActive"_s).toBool(true))
            checking.append(a);
    qint64 balance = 0;
    QSet<QString> checkingIds;
    {
        const auto balances = accountBalances(ctx, checking);
        for (auto it = balances.cbegin(); it != balances.cend(); ++it) {
            balance += centsOf(*it);
            checkingIds.insert(it.key());
        }
    }
    std::vector<qint64> moved(std::size_t(first.daysInMonth()));
    if (!checkingIds.isEmpty())
        for (const auto &t : sums::totals(ctx.db, ctx.inHousehold(kTransactions).days(dayKey(first), dayKey(today)), DocumentKey::Day,
                                           DocumentKey::Account))
            if (checkingIds.contains(t.thenKey)) {
                const QDate d = dayOfKey(t.key);
                if (d.isValid() && d >= first && d <= today)
                    moved[std::size_t(d.day() - 1)] += centsOf(t.amount);
            }

    // One pass through the category lines of the kept months and this month.
    std::vector<Money> byMonth(kKeptMonths + 1);
    const qint64 usualFirst = usualFrom.toJulianDay();
    std::vector<qint64> usualDays(std::size_t(usualFrom.daysTo(usualTo) + 1));
    CategoryLines::each(ctx.db, ctx.inHousehold(kTransactions).days(dayKey(keptFrom), dayKey(today)), {},
                    [&](const CategoryLines::LineView &v) {
                        const qint64 day = julianOf(v.day);
                        if (day == 0)
                            return;
                        const Money m = moneyOf(std::string_view(v.kind.data(), std::size_t(v.kind.size())), v.cents);
                        const QDate d = QDate::fromJulianDay(day);
                        const int month = (d.year() - keptFrom.year()) * 12 + d.month() - keptFrom.month();
                        if (month >= 0 && month < int(byMonth.size())) {
                            byMonth[std::size_t(month)].in += m.in;
                            byMonth[std::size_t(month)].out += m.out;
                        }
                        if (day >= usualFirst && day - usualFirst < qint64(usualDays.size()))
                            usualDays[std::size_t(day - usualFirst)] += m.out;
                    });

    // The series, dated once per change of what they are read from; and their rows' share of
    // the usual months, which the usual day leaves out.
    const auto states = recurring::keptSeriesStates(ctx, today);
    const auto recurringSpend = ctx.db.kept<RecurringSpend>(recurring::keptKey(ctx, u"cashflow.recurringSpend"_s, today),
                                                            [&] { return recurringSpendOf(ctx, *states, usualFrom, usualTo); });
    for (const auto &[day, cents] : recurringSpend->byDay)
        if (day >= usualFirst && day - usualFirst < qint64(usualDays.size()))
            usualDays[std::size_t(day - usualFirst)] -= cents;
    const qint64 usualDay = std::max<qint64>(medianOf(usualDays), 0);

    const std::vector<Occurrence> occurrences = occurrencesOf(*states, today, last);
    qint64 expectedIn = 0, expectedBills = 0;
    for (const auto &o : occurrences)
        (o.inflow ? expectedIn : expectedBills) += o.cents;
    const qint64 safe = balance + expectedIn - expectedBills;
    const int daysLeft = today.daysTo(last);
    const qint64 projectedEnd = safe - usualDay * daysLeft;
    const Money &now = byMonth.back();

    // Booked: today's balance less what came after each day. Projected: the series on their
    // days (what is due and has not come, on the first day ahead) and the usual day's spending.
    QJsonArray points;
    std::vector<qint64> after(moved.size() + 1);
    for (std::size_t i = moved.size(); i-- > 0;)
        after[i] = after[i + 1] + (int(i) + 1 > today.day() ? 0 : moved[i]);
    for (int day = 1; day <= today.day(); ++day)
        points.append(QJsonObject{{u"date"_s, dayKey(first.addDays(day - 1))},
                                  {u"balance"_s, money(balance - after[std::size_t(day)])},
                                  {u"projected"_s, false}});
    qint64 running = balance;
    std::size_t next = 0;
    for (QDate d = today.addDays(1); d <= last; d = d.addDays(1)) {
        for (; next < occurrences.size() && occurrences[next].day <= d; ++next)
            running += occurrences[next].inflow ? occurrences[next].cents : -occurrences[next].cents;
        running -= usualDay;
        points.append(QJsonObject{{u"date"_s, dayKey(d)}, {u"balance"_s, money(running)}, {u"projected"_s, true}});
    }
    QJsonArray markers;
    for (const auto &o : occurrences)
        markers.append(QJsonObject{{u"date"_s, dayKey(o.day)}, {u"name"_s, o.name}, {u"amount"_s, money(o.cents)},
                                   {u"direction"_s, o.inflow ? u"inflow"_s : u"outflow"_s}, {u"overdue"_s, o.overdue}});
    QJsonArray kept;
    for (int m = 0; m < kKeptMonths; ++m) {
        const Money &k = byMonth[std::size_t(m)];
        kept.append(QJsonObject{{u"month"_s, monthKey(keptFrom.addMonths(m))}, {u"income"_s, money(k.in)}, {u"spend"_s, money(k.out)},
                                {u"kept"_s, money(k.in - k.out)}});
    }
    return QJsonObject{{u"month"_s, monthKey(first)},
                       {u"today"_s, dayKey(today)},
                       {u"daysInMonth"_s, first.daysInMonth()},
                       {u"checkingBalance"_s, money(balance)},
                       {u"inSoFar"_s, money(now.in)},
                       {u"outSoFar"_s, money(now.out)},
                       {u"keptSoFar"_s, money(now.in - now.out)},
                       {u"expectedIn"_s, money(expectedIn)},
                       {u"expectedBills"_s, money(expectedBills)},
                       {u"projectedEnd"_s, money(projectedEnd)},
                       {u"safeToSpend"_s, money(safe)},
                       {u"points"_s, points},
                       {u"markers"_s, markers},
                       {u"keptHistory"_s, kept}};
}

FunctionResult getCashFlowIntel(CallContext &ctx, const QJsonObject &)
{
    return QJsonValue(intelOf(ctx));
}

} // namespace intel

} // namespace

QJsonObject cashFlowIntel(const CallContext &ctx) { return intel::intelOf(ctx); }

qint64 cashFlowKept(std::string_view kind, qint64 cents)
{
    const intel::Money m = intel::moneyOf(kind, cents);
    return m.in - m.out;
}

void registerCashFlowIntelFunctions(FunctionTable &t)
{
    t.add(u"insights:getCashFlowIntel"_s, query({}, intel::getCashFlowIntel));
}

} // namespace fenlark::localbackend
