#include "localbackend/functions/insights/CashFlowIntelFunctions.h"

#include "localbackend/functions/DayNumber.h"
#include "localbackend/store/TableNames.h"
#include "localbackend/functions/AccountAccess.h"
#include "localbackend/functions/accounts/AccountFunctions.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/functions/recurring/RecurringFunctions.h"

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

qint64 centsOf(double amount) { return std::isfinite(amount) ? std::llround(amount * 100.0) : 0; }
double money(qint64 cents) { return double(cents) / 100.0; }

QString dayKey(const QDate &d) { return d.toString(u"yyyy-MM-dd"_s); }
QString monthKey(const QDate &d) { return d.toString(u"yyyy-MM"_s); }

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
        if (!recurring::isForecast(s) || !s.timing.next.isValid())
            continue;
        const qint64 cents = centsOf(recurring::expectedAmountOf(s));
        const bool inflow = s.doc.value(u"direction"_s).toString(u"outflow"_s) == u"inflow"_s;
        const QString name = s.doc.value(u"name"_s).toString();
        if (s.timing.next <= today)
            out.push_back({s.timing.next, name, cents, inflow, s.timing.next < today});
        for (const QDate &d : recurring::expectedDates(s.schedule, std::max(today.addDays(1), s.timing.next), monthEnd))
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
        for (const auto &t : ctx.db.totals(ctx.inHousehold(kTransactions).days(dayKey(first), dayKey(today)), DocumentKey::Day,
                                           DocumentKey::Account))
            if (checkingIds.contains(t.thenKey)) {
                const QDate d = QDate::fromString(t.key, u"yyyy-MM-dd"_s);
                if (d.isValid() && d >= first && d <= today)
                    moved[std::size_t(d.day() - 1)] += centsOf(t.amount);
            }

    // One pass through the category lines of the kept months and this month.
    std::vector<Money> byMonth(kKeptMonths + 1);
    const qint64 usualFirst = usualFrom.toJulianDay();
    std::vector<qint64> usualDays(std::size_t(usualFrom.daysTo(usualTo) + 1));
    ctx.db.eachLine(ctx.inHousehold(kTransactions).days(dayKey(keptFrom), dayKey(today)), {},
                    [&](const LocalDocumentStore::LineView &v) {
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
    if (ctx.householdId.isEmpty())
        return Unexpected(FunctionFailure::noHousehold());
    return QJsonValue(intelOf(ctx));
}

} // namespace intel

} // namespace

void registerCashFlowIntelFunctions(FunctionTable &t)
{
    t.add(u"insights:getCashFlowIntel"_s, query({}, intel::getCashFlowIntel));
}

namespace {

struct DemoSeed {
    LocalDocumentStore &db;
    QString household;
    QDate today;

    QJsonObject in(QJsonObject doc) const
    {
        doc.insert(u"householdId"_s, household);
        return doc;
    }
    QJsonObject named(const QString &table, const QString &name) const
    {
        for (const auto &d : db.select(DocumentQuery::from(table).inHousehold(household)))
            if (d.value(u"name"_s).toString() == name)
                return d;
        return {};
    }
    // The first family's account: a household of several has them numbered.
    QString account(const QString &name) const
    {
        const QJsonObject plain = named(u"accounts"_s, name);
        return (plain.isEmpty() ? named(u"accounts"_s, name + u" 1"_s) : plain).value(u"_id"_s).toString();
    }
    QString category(const QString &name) const { return named(u"categories"_s, name).value(u"_id"_s).toString(); }
    QString row(const QString &accountId, const QString &type, double amount, const QString &merchant, const QDate &day,
                const QString &categoryId, QJsonObject extra = {}) const
    {
        for (const auto &[key, value] : std::initializer_list<std::pair<QString, QJsonValue>>{
                 {u"accountId"_s, accountId}, {u"type"_s, type}, {u"amount"_s, amount}, {u"description"_s, merchant.toUpper()},
                 {u"merchantName"_s, merchant}, {u"date"_s, intel::dayKey(day)}, {u"month"_s, intel::monthKey(day)},
                 {u"categoryId"_s, categoryId}, {u"isPending"_s, false}, {u"reviewStatus"_s, u"reviewed"_s}})
            extra.insert(key, value);
        return db.insert(u"transactions"_s, in(extra));
    }
    // Income less spending of a month in cents, as the one who takes the household over sees it:
    // without the accounts another member keeps private.
    qint64 keptIn(const QDate &month) const
    {
        std::vector<QString> privateAccounts;
        for (const auto &a : db.select(DocumentQuery::from(u"accounts"_s).inHousehold(household)))
            if (a.value(u"visibility"_s).toString() == u"private"_s && !a.value(u"ownerUserId"_s).toString().isEmpty())
                privateAccounts.push_back(a.value(u"_id"_s).toString());
        qint64 kept = 0;
        for (const auto &t : db.lineTotals(DocumentQuery::from(u"transactions"_s)
                                               .inHousehold(household)
                                               .days(intel::dayKey(month), intel::dayKey(month.addDays(month.daysInMonth() - 1)))
                                               .outsideAccounts(privateAccounts),
                                           LocalDocumentStore::ByKind)) {
            const intel::Money m = intel::moneyOf(t.kind.toStdString(), t.cents);
            kept += m.in - m.out;
        }
        return kept;
    }
    // A monthly series paid on its day in each of the `paidMonths` months before this one, and
    // in this one when its day has come (unless it went by unpaid).
    QString monthly(const QString &name, const QString &categoryName, const QString &accountId, const QString &direction, double amount,
                    int day, int paidMonths, bool paidThisMonth = true) const
    {
        const QString series = db.insert(u"recurringSeries"_s,
                                         in({{u"name"_s, name}, {u"matchKind"_s, u"merchant"_s}, {u"matchValue"_s, name},
                                             {u"categoryId"_s, category(categoryName)}, {u"accountId"_s, accountId},
                                             {u"direction"_s, direction}, {u"status"_s, u"confirmed"_s}, {u"cadence"_s, u"monthly"_s},
                                             {u"dayOfMonth"_s, day}, {u"amount"_s, amount}, {u"amountTolerance"_s, std::ceil(amount * 0.1)},
                                             {u"kind"_s, direction == u"inflow"_s ? u"other"_s : u"bill"_s}}));
        const QDate thisMonth(today.year(), today.month(), 1);
        for (int back = paidMonths; back >= (paidThisMonth ? 0 : 1); --back) {
            const QDate month = thisMonth.addMonths(-back);
            const QDate paid(month.year(), month.month(), std::min(day, month.daysInMonth()));
            if (paid > today)
                continue;
            // Money back under an expense category is a refund; under an income one, income.
            const bool refund = named(u"categories"_s, categoryName).value(u"type"_s).toString() == u"Expense"_s;
            row(accountId, direction == u"inflow"_s ? (refund ? u"Refund/Return"_s : u"Income"_s) : u"Expense"_s,
                direction == u"inflow"_s ? amount : -amount, name, paid, category(categoryName), {{u"recurringSeriesId"_s, series}});
        }
        return series;
    }
};

} // namespace

void seedCashFlowDemo(LocalDocumentStore &db, const QString &householdId, const QDate &today)
{
    const DemoSeed seed{db, householdId, today};
    const QDate thisMonth(today.year(), today.month(), 1), lastMonth = thisMonth.addMonths(-1);
    const QString card = seed.account(u"Cashback Card"_s), checking = seed.account(u"Everyday Checking"_s);

    const QString group = seed.named(u"categories"_s, u"Car Insurance"_s).value(u"categoryGroupId"_s).toString();

    // Series due within the next two weeks: a retainer paid in, a fuel cashback (an inflow filed
    // under an expense category: likely a refund), bills on the checking account; and a window
    // cleaner whose day this month went by without a charge.
    db.insert(u"categories"_s, seed.in({{u"name"_s, u"Home Services"_s}, {u"icon"_s, u"🧹"_s}, {u"color"_s, u"0F766E"_s},
                                        {u"type"_s, u"Expense"_s}, {u"categoryGroupId"_s, group}, {u"isActive"_s, true},
                                        {u"isDefault"_s, false}}));
    const auto dayIn = [&](int days) { return today.addDays(days).day(); };
    seed.monthly(u"Quickfill Fuel Rewards"_s, u"Fuel"_s, card, u"inflow"_s, 25, dayIn(4), 4);
    seed.monthly(u"Riverside Water Delivery"_s, u"Home Services"_s, checking, u"outflow"_s, 32, dayIn(1), 5);
    seed.monthly(u"Harbor Design Retainer"_s, u"Other Income"_s, checking, u"inflow"_s, 1200, dayIn(8), 5);
    seed.monthly(u"Cityline Phone"_s, u"Home Services"_s, checking, u"outflow"_s, 45, dayIn(6), 6);
    seed.monthly(u"Lakeside Swim Club"_s, u"Home Services"_s, checking, u"outflow"_s, 60, dayIn(12), 6);
    if (today.day() > 3)
        seed.monthly(u"Clearview Window Cleaning"_s, u"Home Services"_s, checking, u"outflow"_s, 40, today.day() - 3, 5, false);

    // Last month ran past its income: a car repair on the card (the flow's shortfall, red nets).
    const QString repairs = db.insert(u"categories"_s, seed.in({{u"name"_s, u"Car Repairs"_s}, {u"icon"_s, u"🔧"_s}, {u"color"_s, u"B45309"_s},
                                                                {u"type"_s, u"Expense"_s}, {u"categoryGroupId"_s, group},
                                                                {u"isActive"_s, true}, {u"isDefault"_s, false}}));
    if (const qint64 kept = seed.keptIn(lastMonth); kept > -32000)
        seed.row(card, u"Expense"_s, -std::ceil(double(kept + 32000) / 100.0), u"Summit Auto Care"_s, lastMonth.addDays(9), repairs);
    // The month before kept a few dollars: too little to draw at scale.
    const QDate twoBack = thisMonth.addMonths(-2);
    if (const qint64 kept = seed.keptIn(twoBack); kept > 600)
        seed.row(card, u"Expense"_s, -double(kept - 600) / 100.0, u"Summit Auto Care"_s, twoBack.addDays(11), repairs);
}

void seedThinCheckingDemo(LocalDocumentStore &db, TokenAuthority &tokens, const QString &householdId, const QDate &today)
{
    // As a member who sees the shared accounts alone: the checking balance every member sees.
    CallContext ctx{db, tokens, Identity{u"demo-seed"_s, 0}, householdId, u"viewer"_s, QDateTime(today, QTime(12, 0)).toMSecsSinceEpoch()};
    const QJsonObject now = intel::intelOf(ctx);
    const QJsonArray points = now.value(u"points"_s).toArray();
    if (points.isEmpty())
        return;
    // The day before the retainer comes (or the month's last day): a thin balance, the rest moved
    // to savings.
    QString payday;
    for (const auto &m : now.value(u"markers"_s).toArray())
        if (m.toObject().value(u"name"_s).toString() == u"Harbor Design Retainer"_s && !m.toObject().value(u"overdue"_s).toBool()) {
            payday = m.toObject().value(u"date"_s).toString();
            break;
        }
    double before = points.last().toObject().value(u"balance"_s).toDouble(), lowestAfter = before;
    for (qsizetype i = 1; i < points.size(); ++i)
        if (points.at(i).toObject().value(u"date"_s).toString() == payday) {
            before = points.at(i - 1).toObject().value(u"balance"_s).toDouble();
            lowestAfter = points.at(i).toObject().value(u"balance"_s).toDouble();
            for (qsizetype j = i; j < points.size(); ++j)
                lowestAfter = std::min(lowestAfter, points.at(j).toObject().value(u"balance"_s).toDouble());
        }
    // Thin before it, never below zero after it.
    const double moved = std::floor(std::min(before - 180, lowestAfter - 120));
    const DemoSeed seed{db, householdId, today};
    const QString checking = seed.account(u"Everyday Checking"_s), savings = seed.account(u"Rainy Day Savings"_s);
    if (moved <= 0 || checking.isEmpty() || savings.isEmpty())
        return;
    const QString uncategorized = seed.category(u"Uncategorized"_s);
    // Moved on the last day of last month, so the whole month's line stands that much lower.
    const QDate day = QDate(today.year(), today.month(), 1).addDays(-1);
    const QString out = seed.row(checking, u"Transfer"_s, -moved, u"Transfer to savings"_s, day, uncategorized,
                                 {{u"isTransfer"_s, true}, {u"transferAccountId"_s, savings}});
    const QString in = seed.row(savings, u"Transfer"_s, moved, u"Transfer from checking"_s, day, uncategorized,
                                {{u"isTransfer"_s, true}, {u"transferAccountId"_s, checking}, {u"linkedTransactionId"_s, out}});
    db.patch(u"transactions"_s, out, {{u"linkedTransactionId"_s, in}});
}

} // namespace fenlark::localbackend
