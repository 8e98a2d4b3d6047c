#include "DebtHousehold.h"

#include "localbackend/store/DocumentSums.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/TableNames.h"

#include <QJsonObject>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::bench {

using namespace localbackend;

namespace {

constexpr int kDebtCount = 50;
constexpr int kPaymentsPerDebt = 100;
constexpr int kPlanMonths = 480;
// One debt in five is on a card or loan account of the household, so every read of the debts
// also reads what those accounts owe.
constexpr int kLinkedEvery = 5;

// The monthly payment that pays `balance` off in `months` at `ratePercent` a year.
double amortizing(double balance, double ratePercent, int months)
{
    const double r = ratePercent / 1200.0;
    return balance * r / (1 - std::pow(1 + r, -months));
}

} // namespace

// The household's card and loan accounts that owe something and have no debt yet, with what each
// owes: its opening balance and its rows.
std::vector<std::pair<QJsonObject, double>> owingAccounts(LocalDocumentStore &db, const QString &household)
{
    QSet<QString> taken;
    for (const auto &d : db.select(DocumentQuery::from(kDebts).inHousehold(household)))
        taken.insert(d.value(u"accountId"_s).toString());
    std::vector<std::pair<QJsonObject, double>> out;
    for (const auto &a : db.select(DocumentQuery::from(kAccounts).inHousehold(household))) {
        const QString type = a.value(u"type"_s).toString(), id = a.value(u"_id"_s).toString();
        if ((type != u"Credit Card"_s && type != u"Loan"_s) || !a.value(u"isActive"_s).toBool(true) || taken.contains(id))
            continue;
        double balance = a.value(u"openingBalance"_s).toDouble();
        for (const auto &t : sums::totals(db, DocumentQuery::from(kTransactions).inHousehold(household).where(DocumentKey::Account, id),
                                          DocumentKey::Account))
            balance += t.amount;
        if (balance < -1)
            out.emplace_back(a, std::round(-balance * 100) / 100);
    }
    return out;
}

QString addDebts(LocalDocumentStore &db, const QString &household, const QDate &today)
{
    const auto accounts = owingAccounts(db, household);
    std::size_t nextAccount = 0;
    QString first;
    for (int i = 0; i < kDebtCount; ++i) {
        double balance = 80000 + 1500.0 * i;
        const double rate = 3 + (i % 10) * 0.5;
        QJsonObject debt{{u"householdId"_s, household}, {u"name"_s, u"Loan %1"_s.arg(i)}, {u"type"_s, u"Personal Loan"_s},
                         {u"interestRate"_s, rate}, {u"paymentDueDay"_s, 1 + i % 28}, {u"isActive"_s, true},
                         {u"startDate"_s, u"2020-01-01"_s}};
        if (i % kLinkedEvery == 0 && nextAccount < accounts.size()) {
            // Its balance is the account's; its minimum still pays that off over the whole plan.
            const auto &[account, owed] = accounts[nextAccount++];
            balance = owed;
            debt.insert(u"accountId"_s, account.value(u"_id"_s));
            if (account.value(u"type"_s).toString() == u"Credit Card"_s)
                debt.insert(u"type"_s, u"Credit Card"_s);
        }
        debt.insert(u"originalBalance"_s, balance * 1.2);
        debt.insert(u"currentBalance"_s, balance);
        debt.insert(u"minimumPayment"_s, std::ceil(amortizing(balance, rate, kPlanMonths) * 100) / 100);
        const QString id = db.insert(kDebts, debt);
        // A payment on it lowers its own balance (an account's debt moves with the account).
        if (first.isEmpty() && !debt.contains(u"accountId"_s))
            first = id;
        for (int p = 0; p < kPaymentsPerDebt; ++p)
            db.insert(kDebtPayments, {{u"householdId"_s, household}, {u"debtId"_s, id}, {u"amount"_s, 60.0 + p % 7},
                                      {u"principalPaid"_s, 40.0}, {u"interestPaid"_s, 20.0 + p % 7},
                                      {u"date"_s, today.addDays(-3 * p).toString(u"yyyy-MM-dd"_s)}});
    }
    return first;
}

} // namespace fenlark::bench
