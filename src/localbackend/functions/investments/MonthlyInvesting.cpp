#include "localbackend/functions/investments/InvestmentFunctions.h"

#include "localbackend/functions/AccountAccess.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/functions/categories/CategoryFunctions.h"
#include "localbackend/functions/investments/InvestmentPositions.h"
#include "localbackend/store/JsonText.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/TableNames.h"
#include "localbackend/store/projections/InvestmentValues.h"

#include <QDateTime>
#include <QSet>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace {

constexpr qint64 kLargeTradeCents = 100'000; // a buy or a sale this large is an event
constexpr int kKeyCap = 200;

QString dayKey(const QDate &d) { return d.toString(u"yyyy-MM-dd"_s); }
QDate todayOf(const CallContext &ctx) { return QDateTime::fromMSecsSinceEpoch(ctx.now()).date(); }

// The investment activity of the months `from` to `to` on the caller's investment accounts, in
// day order: each account's rows read through the account index.
QList<QJsonObject> activityOf(const CallContext &ctx, const QHash<QString, QJsonObject> &accounts, const QDate &from, const QDate &to)
{
    // Sorted by their day and id, each read once.
    std::vector<std::tuple<QString, QString, QJsonObject>> found;
    const QString first = from.toString(u"yyyy-MM-dd"_s), last = to.addDays(to.daysInMonth() - 1).toString(u"yyyy-MM-dd"_s);
    for (auto a = accounts.cbegin(); a != accounts.cend(); ++a)
        for (auto &t : ctx.db.select(ctx.inHousehold(kTransactions).where(DocumentKey::Account, a.key()).days(first, last)))
            if (t.value(u"type"_s).toString() == u"Investment"_s)
                found.emplace_back(t.value(u"date"_s).toString(), t.value(u"_id"_s).toString(), std::move(t));
    std::sort(found.begin(), found.end(),
              [](const auto &l, const auto &r) { return std::tie(std::get<0>(l), std::get<1>(l)) < std::tie(std::get<0>(r), std::get<1>(r)); });
    QList<QJsonObject> out;
    out.reserve(qsizetype(found.size()));
    for (auto &f : found)
        out.append(std::move(std::get<2>(f)));
    return out;
}

// A month's rows, and those of the three months before it, which tell which fees are new.
struct MonthRows {
    QList<QJsonObject> month, before;
};

MonthRows rowsOf(const CallContext &ctx, const QHash<QString, QJsonObject> &accounts, const QDate &month)
{
    MonthRows out;
    const QString key = month.toString(u"yyyy-MM"_s);
    for (auto &row : activityOf(ctx, accounts, month.addMonths(-3), month))
        (row.value(u"date"_s).toString().startsWith(key) ? out.month : out.before).append(std::move(row));
    return out;
}

QString kindOf(const QJsonObject &row) { return row.value(u"investmentKind"_s).toString(); }
qint64 centsOf(const QJsonObject &row) { return investments::centsOf(row.value(u"amount"_s).toDouble()); }

// What the accounts were worth at the end of `day`: their positions then, as stored, else the
// latest recorded value; none when no account had a value yet.
std::optional<qint64> worthOn(const CallContext &ctx, const QList<QJsonObject> &accounts, const QString &day)
{
    const auto positioned = InvestmentValues::valuesOn(ctx.db, ctx.householdId, day);
    std::optional<qint64> sum;
    for (const auto &a : accounts) {
        const QString id = a.value(u"_id"_s).toString();
        std::optional<qint64> value;
        if (const auto held = positioned.constFind(id); held != positioned.cend()) {
            value = *held;
        } else {
            const auto marks = ctx.db.select(ctx.inHousehold(kAccountValues).where(DocumentKey::Account, id).days({}, day).orderNewestFirst().take(1));
            if (!marks.isEmpty())
                value = investments::centsOf(marks.first().value(u"value"_s).toDouble());
        }
        if (value)
            sum = sum.value_or(0) + *value;
    }
    return sum;
}

struct Event {
    QString key, kind, title, detail, date, transactionId, accountName;
    qint64 cents = 0;
};

// The month's events, each under a key that stays the same however often it is asked for: its
// kind and its row, or its kind and the month.
std::vector<Event> eventsOf(const QHash<QString, QJsonObject> &accounts, const QDate &month, const MonthRows &rows)
{
    std::vector<Event> out;
    const auto add = [&](const char *kind, const QString &title, const QString &detail, const QJsonObject &row) {
        const QString id = row.value(u"_id"_s).toString();
        out.push_back({QLatin1String(kind) + u':' + id, QLatin1String(kind), title, detail, row.value(u"date"_s).toString(), id,
                       accounts.value(row.value(u"accountId"_s).toString()).value(u"name"_s).toString(), std::abs(centsOf(row))});
    };
    // Fees of the three months before, by what they are called.
    QSet<QString> earlierFees;
    qint64 lastMonthFees = 0, fees = 0;
    const QString lastMonth = month.addMonths(-1).toString(u"yyyy-MM"_s);
    for (const auto &r : rows.before)
        if (kindOf(r) == u"fee"_s) {
            earlierFees.insert(r.value(u"description"_s).toString().toCaseFolded());
            if (r.value(u"date"_s).toString().startsWith(lastMonth))
                lastMonthFees += -centsOf(r);
        }
    const QJsonObject *lastFee = nullptr;
    for (const auto &r : rows.month) {
        const QString kind = kindOf(r), what = r.value(u"description"_s).toString();
        if (kind == u"buy"_s && -centsOf(r) >= kLargeTradeCents)
            add("large_purchase", u"Large purchase"_s, what, r);
        else if (kind == u"sell"_s && centsOf(r) >= kLargeTradeCents)
            add("large_sale", u"Large sale"_s, what, r);
        else if (kind == u"withdrawal"_s)
            add("withdrawal", u"Money taken out"_s, what, r);
        else if (kind == u"fee"_s) {
            fees += -centsOf(r);
            lastFee = &r;
            if (!earlierFees.contains(what.toCaseFolded()))
                add("new_fee", u"A new fee"_s, what, r);
        }
    }
    if (lastFee && lastMonthFees > 0 && fees > lastMonthFees) {
        const QString monthKey = month.toString(u"yyyy-MM"_s);
        out.push_back({u"fees_up:"_s + monthKey, u"fees_up"_s, u"Fees went up"_s, u"Fees this month are higher than last month's."_s,
                       lastFee->value(u"date"_s).toString(), {}, {}, fees});
    }
    return out;
}

QSet<QString> seenKeys(const CallContext &ctx)
{
    QSet<QString> out;
    for (const auto &m : ctx.householdDocs(kInvestingEventMarks))
        out.insert(m.value(u"key"_s).toString());
    return out;
}

TextResult getMonthlyInvesting(CallContext &ctx, const QJsonObject &args)
{
    const QDate today = todayOf(ctx);
    const QDate utc = QDateTime::fromMSecsSinceEpoch(ctx.now(), QTimeZone::utc()).date();
    const QString key = args.value(u"month"_s).toString(utc.toString(u"yyyy-MM"_s));
    const auto month = categories::monthOf(key);
    if (!month)
        return Unexpected(refuse(u"INVALID_MONTH"_s, u"Pick a real month."_s));
    const auto list = investments::investmentAccounts(ctx);
    QHash<QString, QJsonObject> accounts;
    for (const auto &a : list)
        accounts.insert(a.value(u"_id"_s).toString(), a);
    const MonthRows rows = rowsOf(ctx, accounts, *month);
    qint64 contributions = 0, withdrawals = 0, dividends = 0, fees = 0, bought = 0, sold = 0;
    for (const auto &r : rows.month) {
        const QString kind = kindOf(r);
        const qint64 cents = centsOf(r);
        if (kind == u"contribution"_s)
            contributions += cents;
        else if (kind == u"withdrawal"_s)
            withdrawals += -cents;
        else if (kind == u"dividend"_s)
            dividends += cents;
        else if (kind == u"fee"_s)
            fees += -cents;
        else if (kind == u"buy"_s)
            bought += -cents;
        else if (kind == u"sell"_s)
            sold += cents;
    }
    const QDate monthEnd = month->addDays(month->daysInMonth() - 1);
    std::optional<qint64> start, end;
    if (*month <= today) {
        start = worthOn(ctx, list, dayKey(month->addDays(-1)));
        end = worthOn(ctx, list, dayKey(std::min(monthEnd, today)));
    }
    const auto events = eventsOf(accounts, *month, rows);
    const auto seen = seenKeys(ctx);

    std::string out;
    {
        JsonObjectText o(out);
        o.text("month", key);
        o.field("hasInvestments") += list.isEmpty() ? "false" : "true";
        o.money("contributions", contributions).money("withdrawals", withdrawals).money("netInvested", contributions - withdrawals);
        o.money("dividends", dividends).money("fees", fees).money("bought", bought).money("sold", sold);
        if (start)
            o.money("startValue", *start);
        if (end)
            o.money("endValue", *end);
        if (start && end)
            o.money("valueChange", *end - *start).money("marketChange", *end - *start - (contributions - withdrawals));
        std::string &list = o.field("events");
        list += '[';
        for (std::size_t i = 0; i < events.size(); ++i) {
            if (i)
                list += ',';
            const Event &e = events[i];
            JsonObjectText x(list);
            x.text("key", e.key).text("kind", e.kind).text("title", e.title).text("detail", e.detail).money("amount", e.cents).text("date", e.date);
            if (!e.transactionId.isEmpty())
                x.text("transactionId", e.transactionId);
            if (!e.accountName.isEmpty())
                x.text("accountName", e.accountName);
            x.field("seen") += seen.contains(e.key) ? "true" : "false";
        }
        list += ']';
    }
    return out;
}

// A key names an event the caller is shown: the month of its row (one of the caller's investment
// rows) or the month it names has that event. Anything else, a neighbour's row or another
// member's private account's included, is not found.
bool isEventKey(const CallContext &ctx, const QString &key)
{
    const qsizetype colon = key.indexOf(u':');
    if (colon <= 0)
        return false;
    const QString kind = key.left(colon), rest = key.mid(colon + 1);
    QString monthKey = rest;
    if (kind != u"fees_up"_s) {
        const auto row = ctx.owned(kTransactions, rest);
        if (!row || row->value(u"type"_s).toString() != u"Investment"_s)
            return false;
        monthKey = row->value(u"date"_s).toString().left(7);
    }
    const auto month = categories::monthOf(monthKey);
    if (!month)
        return false;
    QHash<QString, QJsonObject> accounts;
    for (const auto &a : investments::investmentAccounts(ctx))
        accounts.insert(a.value(u"_id"_s).toString(), a);
    const auto events = eventsOf(accounts, *month, rowsOf(ctx, accounts, *month));
    return std::any_of(events.begin(), events.end(), [&](const Event &e) { return e.key == key; });
}

FunctionResult markInvestingEventSeen(CallContext &ctx, const QJsonObject &args)
{
    const QString key = args.value(u"key"_s).toString();
    if (!isEventKey(ctx, key))
        return Unexpected(FunctionFailure::notFound(u"This investing event does not exist."_s));
    for (const auto &m : ctx.householdDocs(kInvestingEventMarks))
        if (m.value(u"key"_s).toString() == key)
            return QJsonValue(QJsonValue::Null);
    ctx.db.insert(kInvestingEventMarks, {{u"householdId"_s, ctx.householdId}, {u"key"_s, key}, {u"markedAt"_s, double(ctx.now())}});
    return QJsonValue(QJsonValue::Null);
}

} // namespace

void registerMonthlyInvestingFunctions(FunctionTable &t)
{
    // {month?: "yyyy-MM", the current UTC month when absent} → {month, hasInvestments,
    // contributions, withdrawals, netInvested, dividends, fees, bought, sold, startValue?,
    // endValue?, valueChange?, marketChange?, events: [{key, kind, title, detail, amount, date,
    // transactionId?, accountName?, seen}]}; amounts positive, in whole cents.
    t.add(u"investing:getMonthlyInvesting"_s, textQuery({ArgSpec{u"month"_s, ArgKind::String, true}.upTo(7)}, getMonthlyInvesting));
    // {key} → null; the household has seen the event.
    t.add(u"investing:markInvestingEventSeen"_s, writeMutation({ArgSpec{u"key"_s, ArgKind::String}.upTo(kKeyCap)}, markInvestingEventSeen));
}

} // namespace fenlark::localbackend
