/*
 * Seeds the demo household's recurring series and ties transactions to them through
 * recurringSeriesId. Accounts and categories are looked up by name, not created, so they and the
 * ledger rows must be in the store first. Each series document is inserted before its payments,
 * because its id is what they carry. Payments then come from one of two paths: existing ledger
 * rows of a category are patched, or new expense rows are written month by month.
 */
#include "localbackend/demo/DemoSeeds.h"

#include "localbackend/demo/DemoDocuments.h"
#include "localbackend/store/DayNumber.h"
#include "localbackend/store/LocalDocumentStore.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend::demo {

void seedRecurringDemo(LocalDocumentStore &db, const QString &householdId, const QDate &today)
{
    const auto inHousehold = [&](QJsonObject doc) { return withHousehold(std::move(doc), householdId); };
    const auto idOf = [](const QJsonObject &d) { return d.value(u"_id"_s).toString(); };
    // Gives an empty string when the document found has no id; firstAccount relies on that to try
    // its second name.
    const auto named = [&](const QString &table, const QString &name) {
        return idOf(firstNamed(db.select(DocumentQuery::from(table).inHousehold(householdId)), name));
    };
    // The first family's accounts: a household of several has them numbered.
    const auto firstAccount = [&](const QString &name) {
        // The plain name wins: "Everyday Checking" is tried first, and "Everyday Checking 1" only
        // when that gives no id.
        const QString plain = named(u"accounts"_s, name);
        return plain.isEmpty() ? named(u"accounts"_s, name + u" 1"_s) : plain;
    };
    const QString checking = firstAccount(u"Everyday Checking"_s), card = firstAccount(u"Cashback Card"_s),
                  savings = firstAccount(u"Rainy Day Savings"_s);
    // Month steps are taken from the 1st, so addMonths never has to clamp a day such as the 31st
    // to a shorter month.
    const QDate thisMonth(today.year(), today.month(), 1);
    // The window is one year with both ends included: for today 10 March 2025 it opens on 11 March
    // 2024.
    const QDate start = today.addYears(-1).addDays(1);

    // Works on its own copy of `extra`. Name, match rule, category and account overwrite whatever
    // the caller passed, while direction and status are only defaults that a caller can preset, as
    // the interest series does with inflow and detected.
    const auto addSeries = [&](const QString &name, const QString &categoryName, const QString &account, QJsonObject extra) {
        extra.insert(u"name"_s, name);
        extra.insert(u"matchKind"_s, u"merchant"_s);
        extra.insert(u"matchValue"_s, name);
        extra.insert(u"categoryId"_s, named(u"categories"_s, categoryName));
        extra.insert(u"accountId"_s, account);
        if (!extra.contains(u"direction"_s))
            extra.insert(u"direction"_s, u"outflow"_s);
        if (!extra.contains(u"status"_s))
            extra.insert(u"status"_s, u"confirmed"_s);
        return db.insert(u"recurringSeries"_s, inHousehold(extra));
    };
    // The rows a series pays with: those already there of one category (on one account), or new ones.
    const auto link = [&](const QString &series, const QString &categoryName, const QString &account) {
        // Claims every row of the category on that account, whatever its merchant, so it suits
        // only categories that belong to a single series. An empty account means rows on any
        // account.
        const QString category = named(u"categories"_s, categoryName);
        for (const auto &t : db.select(DocumentQuery::from(u"transactions"_s).inHousehold(householdId).where(DocumentKey::Category, category)))
            if (account.isEmpty() || t.value(u"accountId"_s).toString() == account)
                db.patch(u"transactions"_s, idOf(t), {{u"recurringSeriesId"_s, series}});
    };
    const auto pay = [&](const QString &series, const QString &name, const QString &categoryName, const QString &account,
                         const QDate &day, double amount) {
        // Both bounds are themselves allowed. The loops below, going from 11 months back to at
        // most 1, stay inside them on any day of the month.
        if (day > today || day < start)
            return;
        // Callers pass a positive amount and the row stores it negated, so 85 becomes -85. Date
        // and month come from the same day and must agree.
        db.insert(u"transactions"_s, inHousehold({{u"accountId"_s, account}, {u"type"_s, u"Expense"_s}, {u"amount"_s, -amount},
                                                  {u"description"_s, name}, {u"merchantName"_s, name},
                                                  {u"date"_s, dayKey(day)}, {u"month"_s, monthKey(day)},
                                                  {u"categoryId"_s, named(u"categories"_s, categoryName)}, {u"isPending"_s, false},
                                                  {u"reviewStatus"_s, u"reviewed"_s}, {u"recurringSeriesId"_s, series}}));
    };
    const auto monthly = [](int day, double amount, const QString &kind) {
        return QJsonObject{{u"cadence"_s, u"monthly"_s}, {u"dayOfMonth"_s, day}, {u"amount"_s, amount}, {u"kind"_s, kind}};
    };
    // Keys in `more` replace those already in `o`.
    const auto with = [](QJsonObject o, const QJsonObject &more) {
        for (auto it = more.begin(); it != more.end(); ++it)
            o.insert(it.key(), it.value());
        return o;
    };

    // Two the backend found and the household has not settled: the weekly coffee and the savings' interest.
    link(addSeries(u"Bean There Cafe"_s, u"Coffee"_s, card,
                   {{u"cadence"_s, u"weekly"_s}, {u"amount"_s, 6.5}, {u"amountTolerance"_s, 2.5}, {u"kind"_s, u"other"_s},
                    {u"status"_s, u"detected"_s}, {u"confidence"_s, 0.74}}),
         u"Coffee"_s, card);
    link(addSeries(u"Harbor Bank Interest"_s, u"Interest"_s, savings,
                   with(monthly(28, 6.5, u"other"_s), {{u"amountTolerance"_s, 2.5}, {u"direction"_s, u"inflow"_s},
                                                       {u"status"_s, u"detected"_s}, {u"confidence"_s, 0.68}})),
         u"Interest"_s, savings);
    // Paused by the household: the pet food still comes, but is not forecast.
    link(addSeries(u"Paws & Claws"_s, u"Pets"_s, card, with(monthly(5, 60, u"subscription"_s), {{u"amountTolerance"_s, 30.0},
                                                                                                {u"lifecycle"_s, u"paused"_s}})),
         u"Pets"_s, card);
    // The gym stopped eight months ago: ended.
    link(addSeries(u"Iron Works Gym"_s, u"Gym"_s, card, monthly(2, 45, u"subscription"_s)), u"Gym"_s, card);
    // The music plan whose price went up two months ago.
    const QString music = addSeries(u"Tunewave Music"_s, u"Subscriptions"_s, card, monthly(22, 10.99, u"subscription"_s));
    // Day 1 plus 21 is the 22nd, matching the series' dayOfMonth. Nine rows cost 10.99 and the
    // last two 12.99, while the series itself keeps 10.99.
    for (int back = 11; back >= 1; --back)
        pay(music, u"Tunewave Music"_s, u"Subscriptions"_s, card, thisMonth.addMonths(-back).addDays(21), back <= 2 ? 12.99 : 10.99);
    // The parking bill that did not come last month.
    const QString parking = addSeries(u"Northside Parking"_s, u"Transit"_s, checking, monthly(5, 85, u"bill"_s));
    // Stopping at 2 leaves the gap: seeded in March, the newest row is 5 January and February has
    // none.
    for (int back = 11; back >= 2; --back)
        pay(parking, u"Northside Parking"_s, u"Transit"_s, checking, thisMonth.addMonths(-back).addDays(4), 85);
    // The storage unit given up in the autumn, archived.
    const QString storage = addSeries(u"Lakeside Storage"_s, u"Household"_s, checking,
                                      with(monthly(15, 40, u"bill"_s), {{u"lifecycle"_s, u"archived"_s}}));
    // Six rows, the newest six months back: seeded in March, they run from 15 April to 15
    // September of the year before.
    for (int back = 11; back >= 6; --back)
        pay(storage, u"Lakeside Storage"_s, u"Household"_s, checking, thisMonth.addMonths(-back).addDays(14), 40);
}

} // namespace fenlark::localbackend::demo
