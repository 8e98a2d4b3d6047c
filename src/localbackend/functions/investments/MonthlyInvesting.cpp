#include "localbackend/functions/investments/InvestmentFunctions.h"

#include "localbackend/functions/AccountAccess.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/functions/accounts/AccountFunctions.h"
#include "localbackend/functions/categories/CategoryFunctions.h"
#include "localbackend/functions/investments/InvestmentPositions.h"
#include "localbackend/store/DayNumber.h"
#include "localbackend/store/JsonText.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/TableNames.h"

#include <QDateTime>
#include <QSet>
#include <QTimeZone>

#include <simdjson.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace {

constexpr qint64 kLargeTradeCents = 100'000; // a buy or a sale this large is an event
constexpr int kKeyCap = 200;

QDate todayOf(const CallContext &ctx) { return QDateTime::fromMSecsSinceEpoch(ctx.now()).date(); }

// An investment row as a month reads it: the few fields it sums and lists, read straight from
// the stored text. Each row decoded whole cost more than the rest of the month together.
struct ActivityRow {
    std::string id, kind, description, date, accountId;
    qint64 cents = 0;
};

// One stored row, kept when it is investment activity; false for a damaged body, which is no row.
bool readActivity(const LocalDocumentStore &db, simdjson::dom::parser &parser, QByteArrayView body, std::vector<ActivityRow> &out)
{
    // Parsed whole, as a select does: a body damaged anywhere is no row.
    simdjson::dom::object object;
    if (parser.parse(body.data(), std::size_t(body.size())).get_object().get(object) || !db.fitsShape(kTransactions, object))
        return false;
    ActivityRow row;
    bool investment = false;
    for (const auto field : object) {
        const std::string_view key = field.key;
        std::string_view text;
        const bool isText = !field.value.get_string().get(text);
        // A later key of the same name wins, as in a decoded object.
        if (key == "type")
            investment = isText && text == "Investment";
        else if (key == "amount")
            row.cents = investments::centsOf(field.value.is_number() ? double(field.value.get_double()) : 0.0);
        else if (key == "_id")
            row.id = isText ? text : std::string_view();
        else if (key == "investmentKind")
            row.kind = isText ? text : std::string_view();
        else if (key == "description")
            row.description = isText ? text : std::string_view();
        else if (key == "date")
            row.date = isText ? text : std::string_view();
        else if (key == "accountId")
            row.accountId = isText ? text : std::string_view();
    }
    if (investment)
        out.push_back(std::move(row));
    return true;
}

// The investment activity of the months `from` to `to` on the caller's investment accounts, in
// day order: the accounts' rows in one read through the account index; `kind`: only those of
// that kind.
std::vector<ActivityRow> activityOf(const CallContext &ctx, const QHash<QString, QJsonObject> &accounts, const QDate &from, const QDate &to,
                                    const char *kind = nullptr)
{
    std::vector<ActivityRow> out;
    if (accounts.isEmpty())
        return out;
    const QString first = dayKey(from), last = dayKey(to.addDays(to.daysInMonth() - 1));
    std::vector<QString> ids;
    for (auto a = accounts.cbegin(); a != accounts.cend(); ++a)
        ids.push_back(a.key());
    DocumentQuery query = ctx.inHousehold(kTransactions).inAccounts(std::move(ids)).days(first, last);
    // Asked of the database by the field as stored: the other rows are never handed on.
    if (kind)
        query.holding(u"\"investmentKind\":\"%1\""_s.arg(QLatin1String(kind)));
    simdjson::dom::parser parser;
    ctx.db.eachBody(query, [&](QByteArrayView body) { return readActivity(ctx.db, parser, body, out); });
    if (kind)
        std::erase_if(out, [&](const ActivityRow &r) { return r.kind != kind; });
    std::sort(out.begin(), out.end(), [](const ActivityRow &l, const ActivityRow &r) { return std::tie(l.date, l.id) < std::tie(r.date, r.id); });
    return out;
}

// A month's rows, and the fees of the three months before it, which tell which fees are new.
struct MonthRows {
    std::vector<ActivityRow> month, earlierFees;
};

MonthRows rowsOf(const CallContext &ctx, const QHash<QString, QJsonObject> &accounts, const QDate &month)
{
    return {activityOf(ctx, accounts, month, month), activityOf(ctx, accounts, month.addMonths(-3), month.addMonths(-1), "fee")};
}

QString textOf(const std::string &utf8) { return QString::fromStdString(utf8); }

// What the accounts were worth at the end of `day`, as the investments' history counts its total:
// each account with a value by then, valued as the accounts page values it on that day; none when
// no account had a value yet.
std::optional<qint64> worthOn(const CallContext &ctx, const QList<QJsonObject> &accounts, const QString &day)
{
    std::optional<qint64> sum;
    for (const auto &a : accounts)
        if (const auto balance = begunBalanceCentsAt(ctx, a, day))
            sum = sum.value_or(0) + *balance;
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
    const auto add = [&](const char *kind, const QString &title, const QString &detail, const ActivityRow &row) {
        const QString id = textOf(row.id);
        out.push_back({QLatin1String(kind) + u':' + id, QLatin1String(kind), title, detail, textOf(row.date), id,
                       accounts.value(textOf(row.accountId)).value(u"name"_s).toString(), std::abs(row.cents)});
    };
    // Fees of the three months before, by what they are called.
    QSet<QString> earlierFees;
    qint64 lastMonthFees = 0, fees = 0;
    const std::string lastMonth = monthKey(month.addMonths(-1)).toStdString();
    for (const auto &r : rows.earlierFees) {
        earlierFees.insert(textOf(r.description).toCaseFolded());
        if (r.date.starts_with(lastMonth))
            lastMonthFees += -r.cents;
    }
    const ActivityRow *lastFee = nullptr;
    for (const auto &r : rows.month) {
        if (r.kind == "buy" && -r.cents >= kLargeTradeCents)
            add("large_purchase", u"Large purchase"_s, textOf(r.description), r);
        else if (r.kind == "sell" && r.cents >= kLargeTradeCents)
            add("large_sale", u"Large sale"_s, textOf(r.description), r);
        else if (r.kind == "withdrawal")
            add("withdrawal", u"Money taken out"_s, textOf(r.description), r);
        else if (r.kind == "fee") {
            fees += -r.cents;
            lastFee = &r;
            if (const QString what = textOf(r.description); !earlierFees.contains(what.toCaseFolded()))
                add("new_fee", u"A new fee"_s, what, r);
        }
    }
    if (lastFee && lastMonthFees > 0 && fees > lastMonthFees) {
        const QString key = monthKey(month);
        out.push_back({u"fees_up:"_s + key, u"fees_up"_s, u"Fees went up"_s, u"Fees this month are higher than last month's."_s,
                       textOf(lastFee->date), {}, {}, fees});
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
    const QString key = args.value(u"month"_s).toString(monthKey(utc));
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
        const std::string &kind = r.kind;
        if (kind == "contribution")
            contributions += r.cents;
        else if (kind == "withdrawal")
            withdrawals += -r.cents;
        else if (kind == "dividend")
            dividends += r.cents;
        else if (kind == "fee")
            fees += -r.cents;
        else if (kind == "buy")
            bought += -r.cents;
        else if (kind == "sell")
            sold += r.cents;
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
