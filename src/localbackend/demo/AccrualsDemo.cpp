/*
 * Seeds two yearly accruals, a paid property tax bill with its budget, a monthly income series
 * with its deposits, and two charges on a private account. Dates are counted from the given day,
 * and two helpers fill in the fields that transactions and accruals share. Accounts, categories
 * and the insurance series are looked up by name, so they must be seeded earlier, including the
 * "Personal Savings" account that seedAccountsDemo adds.
 */
#include "localbackend/demo/DemoSeeds.h"

#include "localbackend/demo/DemoDocuments.h"
#include "localbackend/functions/recurring/RecurringFunctions.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/TableNames.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend::demo {

void seedAccrualsDemo(LocalDocumentStore &db, const QString &householdId, const QDate &today)
{
    const auto inHousehold = [&](QJsonObject doc) { return withHousehold(std::move(doc), householdId); };
    const auto named = [&](const QString &table, const QString &name) {
        // Queries the table afresh on each call, so it also sees documents inserted earlier in
        // this function.
        return idOf(firstNamed(db.select(DocumentQuery::from(table).inHousehold(householdId)), name));
    };
    // The first family's accounts: a household of several has them numbered.
    const auto firstAccount = [&](const QString &name) {
        // An empty id counts as not found and leads to the numbered name.
        const QString plain = named(u"accounts"_s, name);
        return plain.isEmpty() ? named(u"accounts"_s, name + u" 1"_s) : plain;
    };
    const QString checking = firstAccount(u"Everyday Checking"_s), personal = named(u"accounts"_s, u"Personal Savings"_s);
    const QDate thisMonth(today.year(), today.month(), 1);
    // Both ends count: in June 2024 the range runs from July 2023 to May 2024, which is the 11
    // months passed as monthsBooked below. Changing one means changing the other.
    const QString lastMonth = monthKey(thisMonth.addMonths(-1)), firstMonth = monthKey(thisMonth.addMonths(-11));
    const auto transaction = [&](const QString &account, const QString &type, double amount, const QString &description,
                                 const QString &merchant, const QDate &day, const QString &category, QJsonObject extra = {}) {
        // These fields overwrite the same keys in `extra`, so a caller can add fields but not
        // change the shared ones. The amount keeps the sign it is given: negative for the expenses
        // here, positive for deposits.
        for (const auto &[key, value] : std::initializer_list<std::pair<QString, QJsonValue>>{
                 {u"accountId"_s, account}, {u"type"_s, type}, {u"amount"_s, amount}, {u"description"_s, description},
                 {u"merchantName"_s, merchant}, {u"date"_s, dayKey(day)}, {u"month"_s, monthKey(day)},
                 {u"categoryId"_s, named(u"categories"_s, category)}, {u"isPending"_s, false}, {u"reviewStatus"_s, u"reviewed"_s}})
            extra.insert(key, value);
        return db.insert(kTransactions, inHousehold(extra));
    };
    const auto accrual = [&](const QString &name, const QString &category, double expected, const QDate &due, int monthsBooked,
                             QJsonObject extra) {
        // The monthly share is rounded to cents before it is multiplied, so the balance is a sum
        // of whole monthly bookings. For 1280 that is 106.67 * 11 = 1173.37, where rounding only
        // once would give 1173.33. For 960 it is 80 * 11 = 880, one share short of the full
        // amount.
        for (const auto &[key, value] : std::initializer_list<std::pair<QString, QJsonValue>>{
                 {u"name"_s, name}, {u"categoryId"_s, named(u"categories"_s, category)}, {u"status"_s, u"active"_s},
                 {u"frequency"_s, u"annual"_s}, {u"intervalMonths"_s, 12}, {u"expectedAmount"_s, expected},
                 {u"nextDueDate"_s, dayKey(due)}, {u"balance"_s, roundCents(roundCents(expected / 12) * monthsBooked)},
                 {u"startMonth"_s, firstMonth}, {u"lastPostedMonth"_s, lastMonth}, {u"scope"_s, u"joint"_s}})
            extra.insert(key, value);
        db.insert(kAccruals, inHousehold(extra));
    };

    // The yearly home insurance, due this month and nearly funded; this month is still to book.
    accrual(u"Harbor Home Insurance"_s, u"Household"_s, 960, QDate(today.year(), today.month(), std::min(24, today.daysInMonth())), 11,
            {{u"recurringSeriesId"_s, named(kRecurringSeries, u"Harbor Home Insurance"_s)}});
    // The property tax came in last week: a bill its reserve can pay.
    const QDate taxDay = today.addDays(-6);
    // The payment, the accrual's due date and the budget's month all come from taxDay, so they
    // agree even when six days back crosses into the previous month: on 4 June the bill and its
    // budget both belong to May.
    transaction(checking, u"Expense"_s, -1280, u"LAKESHORE COUNTY PROPERTY TAX"_s, u"Lakeshore County"_s, taxDay, u"Fees"_s);
    accrual(u"Lakeshore property tax"_s, u"Fees"_s, 1280, taxDay, 11, {});
    // Its reserve pays it: the month's plan holds the bill.
    db.insert(u"budgets"_s, inHousehold({{u"categoryId"_s, named(u"categories"_s, u"Fees"_s)}, {u"month"_s, monthKey(taxDay)},
                                         {u"amount"_s, 1280.0}}));

    // An income series whose newest deposits are booked as refunds of the commute.
    const QString benefit = db.insert(kRecurringSeries, inHousehold({{u"name"_s, u"ACME Commuter Benefit"_s},
                                                            {u"matchKind"_s, u"merchant"_s},
                                                            {u"matchValue"_s, u"ACME Commuter Benefit"_s},
                                                            {u"categoryId"_s, named(u"categories"_s, u"Other Income"_s)},
                                                            {u"accountId"_s, checking},
                                                            {u"amount"_s, 85.0},
                                                            {u"cadence"_s, u"monthly"_s},
                                                            {u"dayOfMonth"_s, 10},
                                                            {u"kind"_s, u"other"_s},
                                                            {u"direction"_s, u"inflow"_s},
                                                            {u"status"_s, u"confirmed"_s}}));
    std::vector<QDate> deposits;
    // Nine days after the first is the 10th, matching the series' dayOfMonth. A deposit still
    // ahead is left out: on 4 June this gives four, February to May, and on 12 June five. They are
    // collected oldest first, which the choice of the newest ones below relies on.
    for (int back = 4; back >= 0; --back)
        if (const QDate day = thisMonth.addMonths(-back).addDays(9); day <= today)
            deposits.push_back(day);
    for (std::size_t i = 0; i < deposits.size(); ++i) {
        // True for the last two entries: indexes 3 and 4 of five, or 2 and 3 of four. Adding to i
        // avoids subtracting from an unsigned size.
        const bool refund = i + 2 >= deposits.size();
        // A refund differs only in type and category; it keeps the positive amount, the
        // description and the link to the income series.
        transaction(checking, refund ? u"Refund/Return"_s : u"Income"_s, 85, u"ACME CORP COMMUTER BENEFIT"_s, u"ACME Commuter Benefit"_s,
                    deposits[i], refund ? u"Transit"_s : u"Other Income"_s, {{u"recurringSeriesId"_s, benefit}});
    }

    // Charges of this month on the private savings, in categories without a budget.
    transaction(personal, u"Expense"_s, -212.4, u"ALPINE SKI RENTALS"_s, u"Alpine Ski Rentals"_s, std::max(thisMonth, today.addDays(-4)),
                u"Travel"_s);
    // The later of the two dates keeps the charge in the current month: on 4 June, eight days back
    // would be 27 May, so it is dated 1 June instead.
    transaction(personal, u"Expense"_s, -145, u"CITYLINE LOCKSMITH"_s, u"Cityline Locksmith"_s, std::max(thisMonth, today.addDays(-8)),
                u"Household"_s);
}

} // namespace fenlark::localbackend::demo
