#include "localbackend/demo/DemoSeeds.h"

#include "localbackend/demo/DemoDocuments.h"
#include "localbackend/functions/ledger/LedgerFigures.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/TableNames.h"

#include <QDate>
#include <QDateTime>
#include <QJsonObject>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend::demo {

void seedMonthCloseDemo(LocalDocumentStore &db, const QString &householdId, const QDate &today)
{
    const auto inHousehold = [&](QJsonObject doc) { return withHousehold(std::move(doc), householdId); };
    const auto accounts = db.select(DocumentQuery::from(kAccounts).inHousehold(householdId));
    const auto accountNamed = [&](const QString &name) { return firstNamed(accounts, name); };
    const QDate thisMonth(today.year(), today.month(), 1);
    const QDate closed = thisMonth.addMonths(-2), last = thisMonth.addMonths(-1);
    const auto rowsOf = [&](const QJsonObject &account, const QString &from, const QString &to) {
        auto rows = db.select(DocumentQuery::from(kTransactions).inHousehold(householdId).where(DocumentKey::Account, idOf(account)).days(from, to));
        std::stable_sort(rows.begin(), rows.end(), [](const QJsonObject &a, const QJsonObject &b) {
            return a.value(u"date"_s).toString() < b.value(u"date"_s).toString();
        });
        return rows;
    };
    const auto session = [&](const QJsonObject &account, const QDate &month, qint64 statement, qint64 cleared, bool isClosed) {
        QJsonObject doc{{u"accountId"_s, idOf(account)},      {u"month"_s, monthKey(month)},
                        {u"status"_s, isClosed ? u"closed"_s : u"open"_s},
                        {u"statementEndBalance"_s, double(statement) / 100.0}, {u"systemEndBalance"_s, double(cleared) / 100.0},
                        {u"difference"_s, double(statement - cleared) / 100.0},
                        {u"createdAt"_s, double(QDateTime(month.addMonths(1), QTime(9, 0)).toMSecsSinceEpoch())}};
        if (isClosed)
            doc.insert(u"closedAt"_s, double(QDateTime(month.addMonths(1).addDays(4), QTime(9, 0)).toMSecsSinceEpoch()));
        db.insert(kReconciliations, inHousehold(doc));
    };
    // Open on last month, $42.17 off: most rows cleared, every fourth and the pending ones not.
    constexpr qint64 kOffCents = 4217;
    const auto openLastMonth = [&](const QJsonObject &account, qint64 base, const QString &from) {
        qint64 cleared = base;
        int n = 0;
        for (const auto &t : rowsOf(account, from, dayKey(last.addMonths(1).addDays(-1)))) {
            const bool inMonth = t.value(u"date"_s).toString() >= dayKey(last);
            if (!inMonth || t.value(u"isPending"_s).toBool() || ++n % 4 == 0)
                continue;
            db.patch(kTransactions, idOf(t), {{u"clearedStatus"_s, u"cleared"_s}});
            cleared += centsOf(t.value(u"amount"_s).toDouble());
        }
        session(account, last, cleared + kOffCents, cleared, false);
    };

    // The checking account is reconciled through the month before last: that month's session is
    // closed and every row through it reconciled. Later months ask for a statement.
    const QJsonObject checking = accountNamed(u"Everyday Checking"_s);
    qint64 reconciled = centsOf(checking.value(u"openingBalance"_s).toDouble());
    for (const auto &t : rowsOf(checking, {}, dayKey(closed.addMonths(1).addDays(-1)))) {
        db.patch(kTransactions, idOf(t), {{u"clearedStatus"_s, u"reconciled"_s}});
        reconciled += centsOf(t.value(u"amount"_s).toDouble());
    }
    session(checking, closed, reconciled, reconciled, true);
    openLastMonth(checking, reconciled, dayKey(closed.addMonths(1)));

    // The savings agree with their bank to the cent once every part of the story has added its
    // rows: its month ends as the bank implies them.
    const QJsonObject savings = accountNamed(u"Rainy Day Savings"_s);
    if (!savings.isEmpty()) {
        qint64 balance = centsOf(savings.value(u"openingBalance"_s).toDouble());
        for (const auto &t : rowsOf(savings, {}, {}))
            balance += centsOf(t.value(u"amount"_s).toDouble());
        db.patch(kAccounts, idOf(savings), {{u"providerBalance"_s, double(balance) / 100.0}});
    }

    // The investment account kept by hand: contributions and fees since the autumn, none
    // reconciled yet; last month open with older rows still uncleared. Its value stays the one
    // recorded by hand.
    const QJsonObject plan = accountNamed(u"Company Stock Plan"_s);
    if (!plan.isEmpty()) {
        const auto add = [&](const QDate &day, double amount, const QString &description, bool pending = false) {
            QJsonObject row{{u"accountId"_s, idOf(plan)}, {u"type"_s, u"Investment"_s}, {u"amount"_s, amount},
                            {u"description"_s, description}, {u"date"_s, dayKey(day)}, {u"month"_s, monthKey(day)},
                            {u"reviewStatus"_s, u"reviewed"_s}};
            if (pending)
                row.insert(u"isPending"_s, true);
            db.insert(kTransactions, inHousehold(row));
        };
        for (const QDate &month : {thisMonth.addMonths(-3), last})
            for (int payday : {1, 15})
                add(month.addDays(payday - 1), 250, u"Payroll contribution"_s);
        add(thisMonth.addMonths(-3).addDays(20), -12, u"Plan fee"_s);
        add(last.addDays(9), 18.4, u"Dividend"_s);
        add(last.addDays(19), -12, u"Plan fee"_s);
        add(last.addDays(26), 250, u"Bonus contribution"_s, true);
        openLastMonth(plan, centsOf(plan.value(u"openingBalance"_s).toDouble()), {});
    }
}

} // namespace fenlark::localbackend::demo
