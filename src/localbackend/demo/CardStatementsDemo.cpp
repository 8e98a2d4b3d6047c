#include "localbackend/demo/DemoSeeds.h"

#include "localbackend/demo/DemoDocuments.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/TableNames.h"

#include <QDateTime>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend::demo {

namespace {

// A statement closes on this day of each month; its payment is due 25 days later, and the
// household pays it in full ten days after it closes.
constexpr int kClosingDay = 25;
constexpr int kDueAfterDays = 25;
constexpr int kPaidAfterDays = 10;

// The card company's minimum: 2 % of the statement, at least $35, never more than is owed.
double minimumFor(double statement) { return std::min(statement, std::max(35.0, std::ceil(statement * 0.02))); }

} // namespace

void seedCardStatementsDemo(LocalDocumentStore &db, const QString &householdId, const QDateTime &now)
{
    const QDate today = now.date();
    const auto accounts = db.select(DocumentQuery::from(kAccounts).inHousehold(householdId));
    const auto named = [&](const QString &name) { return idOf(firstNamed(accounts, name)); };
    const QString uncategorized = [&] {
        for (const auto &c : db.select(DocumentQuery::from(u"categories"_s).inHousehold(householdId)))
            if (c.value(u"name"_s).toString() == u"Uncategorized"_s)
                return idOf(c);
        return QString();
    }();
    const double syncedAt = double(now.toMSecsSinceEpoch()) - 35 * 60'000.0;

    for (const auto &card : accounts) {
        // The generator's cards, each paid from the checking account of its own family.
        if (card.value(u"type"_s).toString() != u"Credit Card"_s || !card.contains(u"creditLimit"_s))
            continue;
        const QString name = card.value(u"name"_s).toString();
        const QString checking = named(QString(name).replace(u"Cashback Card"_s, u"Everyday Checking"_s));
        if (checking.isEmpty())
            continue;
        struct Row {
            QString day;
            double amount;
        };
        std::vector<Row> rows;
        for (const auto &t : db.select(DocumentQuery::from(kTransactions).inHousehold(householdId).where(DocumentKey::Account, idOf(card))))
            if (!t.value(u"isPending"_s).toBool())
                rows.push_back({t.value(u"date"_s).toString(), t.value(u"amount"_s).toDouble()});
        std::sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) { return a.day < b.day; });

        const QDate opened = dayOfKey(card.value(u"openingBalanceDate"_s).toString());
        double balance = card.value(u"openingBalance"_s).toDouble();
        std::size_t next = 0;
        double statement = 0;
        QDate closed;
        for (QDate close(opened.year(), opened.month(), kClosingDay); close <= today; close = close.addMonths(1)) {
            if (close < opened)
                continue;
            for (; next < rows.size() && rows[next].day <= dayKey(close); ++next)
                balance += rows[next].amount;
            // Every earlier statement was paid in full before this one closed.
            statement = roundCents(std::max(0.0, -balance));
            closed = close;
            const QDate paid = close.addDays(kPaidAfterDays);
            if (statement <= 0 || paid > today)
                continue;
            const QString out = db.insert(kTransactions, {{u"householdId"_s, householdId}, {u"accountId"_s, checking},
                                                          {u"type"_s, u"Credit Card Payment"_s}, {u"amount"_s, -statement},
                                                          {u"description"_s, u"CARD PAYMENT THANK YOU"_s}, {u"date"_s, dayKey(paid)},
                                                          {u"month"_s, monthKey(paid)}, {u"categoryId"_s, uncategorized},
                                                          {u"isPending"_s, false}, {u"reviewStatus"_s, u"reviewed"_s},
                                                          {u"isTransfer"_s, true}, {u"transferAccountId"_s, idOf(card)}});
            const QString in = db.insert(kTransactions, {{u"householdId"_s, householdId}, {u"accountId"_s, idOf(card)},
                                                         {u"type"_s, u"Credit Card Payment"_s}, {u"amount"_s, statement},
                                                         {u"description"_s, u"PAYMENT RECEIVED"_s}, {u"date"_s, dayKey(paid)},
                                                         {u"month"_s, monthKey(paid)}, {u"categoryId"_s, uncategorized},
                                                         {u"isPending"_s, false}, {u"reviewStatus"_s, u"reviewed"_s},
                                                         {u"isTransfer"_s, true}, {u"transferAccountId"_s, checking},
                                                         {u"linkedTransactionId"_s, out}});
            db.patch(kTransactions, out, {{u"linkedTransactionId"_s, in}});
            // The payment lands before the next statement closes, ahead of that day's charges:
            // placed where it sorts rather than sorting the rest again, which over decades of
            // history cost a sort of every later row per month.
            const QString day = dayKey(paid);
            const auto at = std::lower_bound(rows.begin() + std::ptrdiff_t(next), rows.end(), day,
                                             [](const Row &row, const QString &d) { return row.day < d; });
            rows.insert(at, Row{day, statement});
        }
        if (!closed.isValid())
            continue;
        // The latest statement as the card company reported it.
        db.patch(kAccounts, idOf(card), {{u"providerStatementBalance"_s, statement},
                                         {u"providerStatementDate"_s, dayKey(closed)},
                                         {u"providerNextPaymentDueDate"_s, dayKey(closed.addDays(kDueAfterDays))},
                                         {u"providerMinimumPayment"_s, minimumFor(statement)},
                                         {u"providerLiabilitiesSyncedAt"_s, syncedAt}});
    }
}

} // namespace fenlark::localbackend::demo
