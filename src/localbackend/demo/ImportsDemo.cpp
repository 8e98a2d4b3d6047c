/*
 * Gives the household's import history real contents in two passes. First it finds the existing
 * bank export by file name, picks old transactions that a rollback could remove without breaking
 * links, and records their ids and the refused rows in a batch. Then it plays out a card import
 * that was undone: rows are inserted, their ids logged in a batch, the rows removed and the import
 * marked as rolled back. Batches point to their import through importId, and the import's counts
 * have to agree with them.
 */
#include "localbackend/demo/DemoSeeds.h"

#include "localbackend/demo/DemoDocuments.h"
#include "localbackend/demo/SteppedClock.h"
#include "localbackend/store/DayNumber.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/TableNames.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend::demo {

void seedImportsDemo(LocalDocumentStore &db, const QString &householdId, const QDate &today)
{
    const auto inHousehold = [&](QJsonObject doc) { return withHousehold(std::move(doc), householdId); };
    const auto imports = db.select(DocumentQuery::from(kImports).inHousehold(householdId));
    const auto harbor = std::find_if(imports.begin(), imports.end(), [](const QJsonObject &i) {
        return i.value(u"fileName"_s).toString() == u"harbor-bank-export.csv"_s;
    });
    // Without the bank export nothing is seeded, the rolled back card import included.
    if (harbor == imports.end())
        return;

    // What the bank export made: the demo's 210 oldest plain rows of shared accounts outside
    // closed months, so that rolling it back works and leaves the household whole otherwise.
    QSet<QString> sealed, shared;
    // Months are collected as their keys, to be compared with each transaction's own month field
    // below.
    for (const auto &c : db.select(DocumentQuery::from(u"monthlyCloses"_s).inHousehold(householdId).where(DocumentKey::Status, u"sealed"_s)))
        sealed.insert(c.value(u"month"_s).toString());
    // An account without a visibility field counts as shared, since just the value "private" is
    // excluded. Asset accounts are left out too.
    for (const auto &a : db.select(DocumentQuery::from(kAccounts).inHousehold(householdId)))
        if (a.value(u"visibility"_s).toString() != u"private"_s && a.value(u"type"_s).toString() != u"Asset"_s)
            shared.insert(idOf(a));
    auto rows = db.select(DocumentQuery::from(kTransactions).inHousehold(householdId));
    // Drops each row that something else depends on: linked or transfer rows, splits, rows of a
    // recurring series and rows of sealed months. Refunds and other types go as well, since only
    // Expense and Income pass.
    rows.removeIf([&](const QJsonObject &t) {
        const QString type = t.value(u"type"_s).toString();
        return (type != u"Expense"_s && type != u"Income"_s) || t.contains(u"linkedTransactionId"_s) || t.contains(u"transferAccountId"_s)
            || t.value(u"isCategorySplit"_s).toBool() || !t.value(u"recurringSeriesId"_s).toString().isEmpty()
            || sealed.contains(t.value(u"month"_s).toString()) || !shared.contains(t.value(u"accountId"_s).toString());
    });
    // Dates are compared as text, which follows the calendar because day keys put the year first.
    // The stable sort keeps rows of the same day in the order the query gave, so the cut at 210
    // doesn't vary between runs.
    std::stable_sort(rows.begin(), rows.end(), [](const QJsonObject &a, const QJsonObject &b) {
        return a.value(u"date"_s).toString() < b.value(u"date"_s).toString();
    });
    QJsonArray made;
    // A household with fewer eligible rows gives a shorter list; the counts below come from its
    // size, not from 210.
    for (qsizetype i = 0; i < rows.size() && made.size() < 210; ++i)
        made.append(idOf(rows.at(i)));
    const QJsonArray refused{u"Row 58: date is invalid"_s, u"Row 131: amount is invalid"_s};
    db.insert(kImportBatches, inHousehold({{u"importId"_s, idOf(*harbor)}, {u"sequence"_s, 0.0}, {u"ids"_s, made}, {u"errors"_s, refused}}));
    // Refused rows count towards the total: 210 made and 2 refused give 212.
    db.patch(kImports, idOf(*harbor), {{u"successfulRows"_s, double(made.size())},
                                       {u"totalRows"_s, double(made.size() + refused.size())},
                                       {u"batchCount"_s, 1.0},
                                       {u"loggedErrors"_s, double(refused.size())},
                                       {u"unloggedErrors"_s, 0.0}});

    // A card export from last week, rolled back the next day: its rows are gone.
    double created = double(QDateTime(today.addDays(-7), QTime(9, 0), Qt::UTC).toMSecsSinceEpoch());
    // Held in a named local so that it lives until the function returns; a temporary would be
    // destroyed at the end of this line.
    const SteppedClock restore(db, created);
    const auto cards = db.select(DocumentQuery::from(kAccounts).inHousehold(householdId));
    const auto card = std::find_if(cards.begin(), cards.end(), [](const QJsonObject &a) {
        return a.value(u"name"_s).toString() == u"Cashback Card"_s;
    });
    // Inserted as completed, because the batch needs its id; the status changes once the rows are
    // gone.
    const QString rolledBack = db.insert(kImports, inHousehold({{u"importType"_s, u"transactions"_s},
                                                                {u"fileName"_s, u"northwind-card-statement.csv"_s},
                                                                {u"status"_s, u"completed"_s},
                                                                {u"totalRows"_s, 12.0},
                                                                {u"successfulRows"_s, 12.0},
                                                                {u"failedRows"_s, 0.0},
                                                                {u"batchCount"_s, 1.0},
                                                                {u"loggedErrors"_s, 0.0},
                                                                {u"unloggedErrors"_s, 0.0}}));
    // Stays empty when the household has no Cashback Card, and the batch is then written without
    // ids.
    QJsonArray gone;
    if (card != cards.end())
        for (int k = 0; k < 12; ++k) {
            // Every purchase predates the import of seven days ago: k = 0 is 9 days back at
            // -12.50, k = 11 is 31 days back at -23.50.
            const QDate day = today.addDays(-9 - 2 * k);
            gone.append(db.insert(kTransactions, inHousehold({{u"accountId"_s, idOf(*card)}, {u"type"_s, u"Expense"_s},
                                                              {u"amount"_s, -12.5 - k}, {u"description"_s, u"Northwind purchase"_s},
                                                              {u"date"_s, dayKey(day)},
                                                              {u"month"_s, monthKey(day)},
                                                              {u"isPending"_s, false}, {u"reviewStatus"_s, u"reviewed"_s}})));
        }
    // The batch keeps the ids after their transactions are removed, as the record of what the
    // import had made.
    db.insert(kImportBatches, inHousehold({{u"importId"_s, rolledBack}, {u"sequence"_s, 0.0}, {u"ids"_s, gone}, {u"errors"_s, QJsonArray()}}));
    for (const auto &id : gone)
        db.remove(kTransactions, id.toString());
    // 86,400,000 milliseconds are one day, so the rollback is stamped a day after the import.
    db.patch(kImports, rolledBack, {{u"status"_s, u"rolled_back"_s}, {u"rolledBackAt"_s, created + 86'400'000.0}});
}

} // namespace fenlark::localbackend::demo
