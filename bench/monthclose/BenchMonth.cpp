/*
 * Fills a store with one account's fixed set of documents, the same figures on each call, and
 * returns the ids and cleared total that callers need to act on them. The account goes in first
 * because the later documents carry its id, and the open reconciliation last because its statement
 * balance is summed while February's rows are written.
 */
#include "BenchMonth.h"

#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/TableNames.h"

#include <QDate>
#include <QJsonObject>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::bench {

namespace {
constexpr int kMonthRows = 5000;
constexpr int kOlderRows = 1000;
} // namespace

BenchMonth addBenchMonth(localbackend::LocalDocumentStore &db, const QString &household)
{
    using namespace localbackend;
    BenchMonth out;
    const auto inHousehold = [&](QJsonObject doc) {
        doc.insert(u"householdId"_s, household);
        return doc;
    };
    out.account = db.insert(kAccounts, inHousehold({{u"name"_s, u"Bench Checking"_s}, {u"type"_s, u"Checking"_s},
                                                    {u"last4"_s, u"0001"_s}, {u"openingBalance"_s, 0.0},
                                                    {u"isActive"_s, true}, {u"visibility"_s, u"shared"_s}}));
    db.insert(kReconciliations, inHousehold({{u"accountId"_s, out.account}, {u"month"_s, u"2024-10"_s}, {u"status"_s, u"closed"_s},
                                             {u"statementEndBalance"_s, 0.0}, {u"systemEndBalance"_s, 0.0}, {u"difference"_s, 0.0}}));
    // Reads out.account by reference, so the account must be inserted before the first call.
    const auto row = [&](const QDate &day, double amount, bool isCleared) {
        QJsonObject doc{{u"accountId"_s, out.account}, {u"type"_s, u"Expense"_s}, {u"amount"_s, amount},
                        {u"description"_s, u"Corner shop"_s}, {u"date"_s, day.toString(u"yyyy-MM-dd"_s)},
                        {u"month"_s, day.toString(u"yyyy-MM"_s)}, {u"reviewStatus"_s, u"reviewed"_s}};
        // An uncleared row has no clearedStatus field at all, rather than one with another value.
        if (isCleared)
            doc.insert(u"clearedStatus"_s, u"cleared"_s);
        return db.insert(kTransactions, inHousehold(doc));
    };
    // Offsets 0 to 60 span 1 November to 31 December; i = 61 wraps to 1 November. These ids are
    // dropped, so out.uncleared holds February's rows only.
    for (int i = 0; i < kOlderRows; ++i)
        row(QDate(2024, 11, 1).addDays(i % 61), -(1.0 + i % 40), false);
    for (int i = 0; i < kMonthRows; ++i) {
        // Runs from -0.5 to -24.5 in quarter steps, which doubles hold exactly, so the running
        // total gathers no rounding error.
        const double amount = -(0.5 + (i % 97) / 4.0);
        const bool isCleared = i % 5 != 0;
        const QString id = row(QDate(2025, 2, 1).addDays(i % 28), amount, isCleared);
        if (isCleared) {
            out.cleared.push_back(id);
            out.clearedTotal += amount;
        } else {
            out.uncleared.push_back(id);
        }
    }
    out.session = db.insert(kReconciliations, inHousehold({{u"accountId"_s, out.account}, {u"month"_s, u"2025-02"_s}, {u"status"_s, u"open"_s},
                                                           {u"statementEndBalance"_s, std::round(out.clearedTotal * 100) / 100},
                                                           {u"systemEndBalance"_s, 0.0}, {u"difference"_s, 0.0}}));
    return out;
}

} // namespace fenlark::bench
