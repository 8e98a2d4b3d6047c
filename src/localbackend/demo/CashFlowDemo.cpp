#include "localbackend/demo/DemoSeeds.h"

#include "localbackend/demo/DemoDocuments.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/functions/insights/CashFlowIntelFunctions.h"
#include "localbackend/store/LocalDocumentStore.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <map>
#include <string_view>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend::demo {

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
                 {u"merchantName"_s, merchant}, {u"date"_s, dayKey(day)}, {u"month"_s, monthKey(day)},
                 {u"categoryId"_s, categoryId}, {u"isPending"_s, false}, {u"reviewStatus"_s, u"reviewed"_s}})
            extra.insert(key, value);
        return db.insert(u"transactions"_s, in(extra));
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
}

void seedThinCheckingDemo(LocalDocumentStore &db, TokenAuthority &tokens, const QString &householdId, const QDate &today)
{
    // As a member who sees the shared accounts alone: the checking balance every member sees.
    CallContext ctx{db, tokens, Identity{u"demo-seed"_s, 0}, householdId, u"viewer"_s, QDateTime(today, QTime(12, 0)).toMSecsSinceEpoch()};
    const QJsonObject now = cashFlowIntel(ctx);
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

} // namespace fenlark::localbackend::demo
