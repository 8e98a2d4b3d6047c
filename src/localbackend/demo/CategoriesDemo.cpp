/*
 * Adds categories, their spending, a year of budgets, a rollover policy and a yearly bill to a
 * household that already has its base data. Existing categories, groups and accounts are looked up
 * by name, and the ids found tie the new documents to them. The steps build on each other: new
 * categories come before their transactions and budgets, and the rollover's opening balance is
 * worked out from budgets and transactions read back from the store, so it has to follow the
 * budget copying. Dates are relative to `today`, and transactions that would fall after it are
 * left out.
 */
#include "localbackend/demo/DemoSeeds.h"

#include "localbackend/demo/DemoDocuments.h"
#include "localbackend/functions/categories/CategoryFunctions.h"
#include "localbackend/store/DayNumber.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/projections/CategoryLines.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <random>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend::demo {

void seedCategoriesDemo(LocalDocumentStore &db, const QString &householdId, const QDate &today)
{
    const auto inHousehold = [&](QJsonObject doc) { return withHousehold(std::move(doc), householdId); };
    // Queries the table again on each call, so it also sees documents inserted earlier in this
    // function.
    const auto byName = [&](const QString &table, const QString &name) {
        return firstNamed(db.select(DocumentQuery::from(table).inHousehold(householdId)), name);
    };
    // A document without an id gives an empty string, not an error, so a failed name lookup
    // carries on as an empty id.
    const auto idOf = [](const QJsonObject &d) { return d.value(u"_id"_s).toString(); };
    const QString uncategorized = idOf(byName(u"categories"_s, u"Uncategorized"_s));
    db.patch(u"categories"_s, uncategorized, {{u"isSystem"_s, true}});
    const QString everyday = idOf(byName(u"categoryGroups"_s, u"Everyday"_s));
    const QString lifestyle = idOf(byName(u"categoryGroups"_s, u"Lifestyle"_s));
    const QString dining = idOf(byName(u"categories"_s, u"Dining Out"_s));
    // The fixed fields overwrite whatever `extra` holds under the same keys. Only `isActive` can
    // be set by the caller, which is how Gym is created inactive.
    const auto addCategory = [&](const QString &name, const QString &icon, const QString &color, const QString &group, QJsonObject extra) {
        extra.insert(u"name"_s, name);
        extra.insert(u"icon"_s, icon);
        extra.insert(u"color"_s, color);
        extra.insert(u"categoryGroupId"_s, group);
        extra.insert(u"type"_s, u"Expense"_s);
        extra.insert(u"isDefault"_s, false);
        if (!extra.contains(u"isActive"_s))
            extra.insert(u"isActive"_s, true);
        return db.insert(u"categories"_s, inHousehold(extra));
    };
    const QString pets = addCategory(u"Pets"_s, u"🐾"_s, u"D97706"_s, everyday, {});
    const QString coffee = addCategory(u"Coffee"_s, u"☕"_s, u"92400E"_s, everyday, {{u"parentCategoryId"_s, dining}});
    const QString gym = addCategory(u"Gym"_s, u"🏋️"_s, u"0EA5E9"_s, lifestyle, {{u"isActive"_s, false}});
    const QString gifts = addCategory(u"Gifts"_s, u"🎁"_s, u"DB2777"_s, lifestyle, {});

    // Their spending over the last year, on the first card; the hidden category's ended before.
    const QJsonObject card = byName(u"accounts"_s, u"Cashback Card"_s);
    const QJsonObject personal = byName(u"accounts"_s, u"Personal Savings"_s);
    // The constant seed makes the generator yield the same sequence on every run, so the demo
    // amounts are repeatable.
    std::mt19937_64 dice(20251201);
    const auto cents = [&](double low, double high) {
        // Keeps the top 53 bits of the draw, as many as a double holds exactly, and divides by
        // 2^53 for a fraction from 0 up to but not including 1. A fraction of 0.5 between 30 and
        // 90 gives 60.00. The standard fixes the engine's output but not that of its
        // distributions, so scaling by hand keeps amounts equal across standard libraries.
        return roundCents(low + double(dice() >> 11) * (1.0 / 9007199254740992.0) * (high - low));
    };
    // Takes a positive amount and stores it negative, as money out. A missing account or a future
    // day skips the row, but the caller's `cents` argument has been drawn by then, so a skipped
    // row does not shift the random amounts that follow.
    const auto spend = [&](const QJsonObject &account, const QString &categoryId, const QString &what, const QDate &day, double amount) {
        if (account.isEmpty() || day > today)
            return;
        db.insert(u"transactions"_s, inHousehold({{u"accountId"_s, idOf(account)}, {u"type"_s, u"Expense"_s}, {u"amount"_s, -amount},
                                                  {u"description"_s, what}, {u"merchantName"_s, what},
                                                  {u"date"_s, dayKey(day)}, {u"month"_s, monthKey(day)},
                                                  {u"categoryId"_s, categoryId}, {u"isPending"_s, false},
                                                  {u"reviewStatus"_s, u"reviewed"_s}}));
    };
    const QDate thisMonth(today.year(), today.month(), 1);
    // Runs from the oldest month to the current one. Offsets count from the first of the month, so
    // `addDays(4)` is the 5th and the coffee rows fall on the 3rd, 10th, 17th and 24th, days that
    // every month has.
    for (int back = 11; back >= 0; --back) {
        const QDate month = thisMonth.addMonths(-back);
        spend(card, pets, u"Paws & Claws"_s, month.addDays(4), cents(30, 90));
        for (int week = 0; week < 4; ++week)
            spend(card, coffee, u"Bean There Cafe"_s, month.addDays(2 + 7 * week), cents(4, 9));
        spend(personal, gifts, u"Book Nook"_s, month.addDays(9), cents(20, 60));
        // Limits the gym to the four oldest months, `back` 11 to 8, which leaves the inactive
        // category with history but no recent spending.
        if (back >= 8)
            spend(card, gym, u"Iron Works Gym"_s, month.addDays(1), 45);
    }

    // A year of budgets: the months the generator left out get the current month's amounts.
    const auto budgetsOf = [&](const QDate &month) {
        return db.select(DocumentQuery::from(u"budgets"_s).inHousehold(householdId).inMonth(monthKey(month)));
    };
    // Read once, before any budget is added below. Taken after the Pets and Coffee budgets went
    // in, it would hold those too, and the copy loop would give them a second row in the earlier
    // months.
    const auto current = budgetsOf(thisMonth);
    const auto budget = [&](const QString &categoryId, const QDate &month, double amount, QJsonObject extra = {}) {
        extra.insert(u"categoryId"_s, categoryId);
        extra.insert(u"month"_s, monthKey(month));
        extra.insert(u"amount"_s, amount);
        db.insert(u"budgets"_s, inHousehold(extra));
    };
    // Stops at two months back, so the previous and the current month keep the budgets they
    // already have. Only the category and the amount are copied.
    for (int back = 11; back >= 2; --back)
        for (const auto &b : current)
            budget(b.value(u"categoryId"_s).toString(), thisMonth.addMonths(-back), b.value(u"amount"_s).toDouble());
    const auto partners = db.select(DocumentQuery::from(u"users"_s).where(DocumentKey::Person, u"partner@demo.fenlark"_s));
    const QString partner = partners.isEmpty() ? QString() : idOf(partners.first());
    // Covers all twelve months, the current one included, because these categories were created
    // above and have no budgets yet. The personal Dining Out budget is added only when the
    // partner's user document was found.
    for (int back = 11; back >= 0; --back) {
        const QDate month = thisMonth.addMonths(-back);
        budget(pets, month, 60);
        budget(coffee, month, 25);
        // The owner's own budget, kept for whoever takes the household over (no member yet).
        budget(gifts, month, 100, {{u"scope"_s, u"personal"_s}});
        if (!partner.isEmpty())
            budget(dining, month, 120, {{u"scope"_s, u"personal"_s}, {u"userId"_s, partner}});
    }

    // Groceries carries what is left over from month to month, since three months ago. The
    // generator's grocery spending often runs past its budget, so the opening balance is chosen
    // to bring a small surplus into this month: a carry-in that wiped the whole budget out would
    // read as a category without budget.
    const QString groceries = idOf(byName(u"categories"_s, u"Groceries"_s));
    // Collects the net of the three full months before this one: budgets are added here, and
    // spending comes off further down.
    double carried = 0;
    // Depends on the copy loop above, which filled in the months two and three back. Personal
    // budgets are passed over, so that only the household's own Groceries amounts count.
    for (int back = 3; back >= 1; --back)
        for (const auto &b : budgetsOf(thisMonth.addMonths(-back)))
            if (b.value(u"categoryId"_s).toString() == groceries && b.value(u"scope"_s).toString() != u"personal"_s)
                carried += b.value(u"amount"_s).toDouble();
    // The month totals the carry-over itself reads: money out is negative.
    const auto spentQuery = DocumentQuery::from(u"transactions"_s)
                                .inHousehold(householdId)
                                .days(monthKey(thisMonth.addMonths(-3)), monthKey(thisMonth.addMonths(-1)) + u"-99"_s);
    // The query's upper bound ends in day 99, beyond any real day, so the last month is covered
    // whatever its length. Totals for spending are negative, so adding them reduces `carried`.
    for (const auto &total : CategoryLines::monthTotals(db, spentQuery, groceries))
        carried += total.amount;
    // The opening balance is solved backwards so that opening plus net comes to 45. With budgets
    // of 1,800 and spending of 1,900, `carried` is -100 and the opening is 145; 145 + 1,800 -
    // 1,900 leaves 45 for this month. The effective month must stay the first month summed above,
    // or the two would no longer cancel out.
    db.insert(u"budgetRolloverPolicies"_s, inHousehold({{u"categoryId"_s, groceries},
                                                        {u"enabled"_s, true},
                                                        {u"effectiveMonth"_s, monthKey(thisMonth.addMonths(-3))},
                                                        {u"openingBalance"_s, roundCents(45.0 - carried)}}));

    // A yearly bill due this month, set aside for month by month (its set-aside: AccrualFunctions).
    const QJsonObject checking = byName(u"accounts"_s, u"Everyday Checking"_s);
    // `monthOfYear` follows `today`, so the bill falls on the 24th of the current month whenever
    // the demo is seeded; late in the month that day may already have passed. Spread evenly over a
    // year, 960 comes to 80 a month.
    db.insert(u"recurringSeries"_s, inHousehold({{u"name"_s, u"Harbor Home Insurance"_s},
                                                 {u"categoryId"_s, idOf(byName(u"categories"_s, u"Household"_s))},
                                                 {u"accountId"_s, idOf(checking)},
                                                 {u"amount"_s, 960.0},
                                                 {u"cadence"_s, u"annual"_s},
                                                 {u"dayOfMonth"_s, 24},
                                                 {u"monthOfYear"_s, today.month()},
                                                 {u"kind"_s, u"bill"_s},
                                                 {u"direction"_s, u"outflow"_s},
                                                 {u"status"_s, u"confirmed"_s}}));
}

} // namespace fenlark::localbackend::demo
